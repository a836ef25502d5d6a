/*
 * Starts the framework for the tile game's scenes and passes that game's requests on to it. Awake
 * makes the host current, attaches the services and registers the callbacks. Start runs the
 * version check, whose end leads to OnLauncherApp and the splash step. Update then follows scene
 * changes with the host canvas and listens for Back. The current host is shared through main(),
 * and callbacks given to the ad, recording and alert code hold a Ref that they test before use.
 * Awake has to come before Start, because the launch step may invoke a method by a name registered
 * there.
 */
#include "tilegame/meta/VantorSDK.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/AppString.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataAd.h"
#include "foundation/DataApp.h"
#include "foundation/Device.h"
#include "foundation/MusicBgPlay.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "platform/ads/UIAdBanner.h"
#include "net/AppVersion.h"
#include "net/HttpAppVersion.h"
#include "net/HttpManager.h"
#include "net/HuaweiAppGalleryApi.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/gamecenter/GameCenterSDKCommon.h"
#include "platform/iap/IAP.h"
#include "platform/iap/IAPCommon.h"
#include "platform/record/RecordVideo.h"
#include "platform/share/ShareCommon.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/home/UIHomeSideBarVantorSDK.h"
#include "screens/settings/ShellActions.h"
#include "tilegame/meta/PopupSupport.h"
#include "uikit/anim/AnimateCommon.h"
#include "uikit/layout/LayOutRelation2.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/UIViewAlert.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/view/UIVantor.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(VantorSDK);

namespace {
// A function-local static is built on first use, so main() works even when it is called while
// other static objects are being set up.
engine::Ref<VantorSDK>& MainSlot() {
    static engine::Ref<VantorSDK> s;
    return s;
}

template <typename T>
void AttachOnce(engine::GameObject* go) {
    // Adding only what is missing lets a step run again, or the scene data carry the component
    // already, without a duplicate service.
    if (!go->GetComponent<T>()) go->AddComponent<T>();
}
}  // namespace

// Both are defaulted here and not in the header because appVersion is a unique_ptr to a type the
// header only declares; destroying it needs the full AppVersion.
VantorSDK::VantorSDK() = default;
VantorSDK::~VantorSDK() = default;

VantorSDK* VantorSDK::main() { return MainSlot().get(); }
void VantorSDK::SetMain(VantorSDK* host) { MainSlot() = host; }

engine::Vec2 VantorSDK::sizeCanvas() {
    // A missing link at any later step, such as a canvas without a RectTransform, ends in 0 x 0,
    // so callers have to cope with a zero size.
    if (AppSceneBase* root = AppSceneBase::main()) return root->sizeCanvas;
    if (VantorSDK* host = main())
        if (engine::GameObject* c = host->uiCanvas.get())
            if (auto* rt = c->GetComponent<engine::RectTransform>()) {
                engine::Rect r = rt->rect();
                return {r.width, r.height};
            }
    return {0, 0};
}

void VantorSDK::Awake() {
    Log::Debug("VantorSDK Awake");
    // Set first, because LoadUIAdBanner below returns early while main() is null.
    SetMain(this);
    isVideoRecording = false;
    engine::GameObject* go = gameObject();
    if (!uiCanvas.get()) uiCanvas = go->Find("Canvas");
    if (!go->parent()) engine::Engine::Get().KeepAcrossScenes(go);
    // The advertising-id permission is asked on iOS builds only; there is
    // none here.
    Common::CleanCache();
    AppSceneBase::ApplyRunValues();
    AttachOnce<HttpManager>(go);
    AttachOnce<HuaweiAppGalleryApi>(go);
    AttachOnce<HttpAppVersion>(go);
    AttachOnce<AdKitCommon>(go);
    AttachOnce<GameCenterSDKCommon>(go);
    AttachOnce<AnimateCommon>(go);
    AttachOnce<ShareCommon>(go);
    // The main-thread queue is the engine's own (MainThread::Post).
    if (Config::main().channel() == "xiaomi") AdKitCommon::main().enableBanner = true;
    // Comes after the channel switch above, because EnableUIAdBanner reads enableBanner.
    LoadUIAdBanner();
    // The name has to match the string that OnLauncherApp gives to Invoke for its delayed splash.
    RegisterMethod("ShowAdSplash", [this] { ShowAdSplash(); });
    RegisterMessage("IAPCallBack", [](const std::string& code) {
        Log::Debug("IAPCallBack::" + code);
        Vantor::Game::IAP::main().IAPCallBackBase(code);
    });
    // The hook captures nothing and looks the host up when it fires, so it reaches whichever host
    // is current then.
    popup::HostGameFinish::hostGameFinish = [](bool isWin) {
        if (VantorSDK* host = main()) host->OnGameFinish(isWin);
    };
}

void VantorSDK::Start() {
    Log::Debug("VantorSDK Start");
    isRun = true;
    if (!uiCanvas.get()) uiCanvas = gameObject()->Find("Canvas");
    AttachOnce<PopUpManager>(gameObject());
    Common::HostStartUpFinish();
    RunCheckApp();
    // Needs the template that LoadUIAdBanner fetched in Awake; without it the call returns with
    // nothing shown.
    ShowUIAdBanner();
    ShowAdBanner();
}

void VantorSDK::Update() {
    // canvasScene_ holds the last scene handled, so the search through the canvases runs when the
    // scene name changes and not on each frame.
    if (engine::Engine::Get().activeScene().name() != canvasScene_) FollowSceneCanvas();
    // A framework popup over the game (the exit alert itself) takes Back.
    if (engine::Input::backPressed() && !ShellActions::IsOverlayOpen(nullptr)) OnAppExit();
}

void VantorSDK::FollowSceneCanvas() {
    // Recorded before the canvas check, so a host without a canvas tries again only at the next
    // scene change.
    canvasScene_ = engine::Engine::Get().activeScene().name();
    engine::Canvas* own = uiCanvas.get() ? uiCanvas.get()->GetComponent<engine::Canvas>() : nullptr;
    if (!own) return;
    for (engine::Canvas* c : engine::Engine::Get().FindObjectsOfType<engine::Canvas>()) {
        // Passes over the host's own canvas, nested canvases, those without a camera and those
        // belonging to another scene, such as objects kept across scene changes. The first one
        // left is followed.
        if (c == own || !c->isRootCanvas() || c->renderMode() != engine::Canvas::RenderMode::ScreenSpaceCamera ||
            !c->worldCamera() || c->gameObject()->scene() != &engine::Engine::Get().activeScene())
            continue;
        own->set_worldCamera(c->worldCamera());
        own->set_planeDistance(c->planeDistance());
        own->sortingLayerName = c->sortingLayerName;
        // One above the scene's canvas on the same layer: an order of 0 there gives 1 here.
        own->sortingOrder = c->sortingOrder + 1;
        own->set_renderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        ShowSideBar();
        return;
    }
    own->set_renderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    own->sortingLayerName = "Default";
    own->sortingOrder = 0;
    // Over an overlay scene (the menu) the side bar would sit above that
    // scene's popups: it waits for the next play screen.
    HideSideBar();
}

void VantorSDK::OnDestroy() {
    // A host that woke later may hold the slot by now. Destroying the older one must then leave
    // both the slot and the hook alone.
    if (main() == this) {
        SetMain(nullptr);
        popup::HostGameFinish::hostGameFinish = nullptr;
    }
}

void VantorSDK::OnApplicationPause(bool paused) {
    if (paused) return;
    // runCount is tested before it grows: the first return finds 0 and only counts, the second
    // finds 1 and runs the splash step. Mini-program builds count their returns without it.
    if (runCount >= 1 && !Platform2::isMiniProgram) ShowAdSplash();
    ++runCount;
}

// The bars, the banner and its template are made at run time and stay out of the visited fields.
void VantorSDK::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("uiCanvas", uiCanvas);
    v("isVideoRecording", isVideoRecording);
    v("isVideoRecordFinish", isVideoRecordFinish);
    v("launchCount", launchCount);
    v("splashCount", splashCount);
    v("gameFinishWins", gameFinishWins);
    v("gameFinishLosses", gameFinishLosses);
}

// ---- store-review wait and launch ----

void VantorSDK::RunCheckApp() {
    Log::Debug("VantorSDK RunCheckApp enter");
    appVersion = std::make_unique<AppVersion>();
    appVersion->Init();
    if (AppVersion::appCheckHasFinished()) {
        Log::Debug("VantorSDK RunCheckApp 2");
        // The launch runs directly below, so the callback is cleared to keep the parse from
        // launching a second time.
        appVersion->callbackFinished = nullptr;
        OnLauncherApp();
    } else {
        Log::Debug("VantorSDK RunCheckApp 1");
        engine::Ref<VantorSDK> self(this);
        // In place before StartParseVersion, so an answer that comes at once still reaches the
        // host.
        appVersion->callbackFinished = [self](AppVersion* app) {
            if (VantorSDK* s = self.get()) s->OnAppVersionFinished(app);
        };
    }
    appVersion->StartParseVersion();
}

void VantorSDK::OnAppVersionFinished(AppVersion*) {
    Log::Debug("VantorSDK StartScene OnAppVersionFinished");
    OnLauncherApp();
}

void VantorSDK::OnLauncherApp() {
    Log::Debug("AdVideo OnLauncherApp enter");
    ++launchCount;
    AttachOnce<IAPCommon>(gameObject());
    // The vivo channel on Android waits one second before the splash step; other builds go on
    // within the same call.
    if (Platform2::isAndroid && Config::main().channel() == "vivo") Invoke("ShowAdSplash", 1.0f);
    else ShowAdSplash();
}

// ---- ads ----

void VantorSDK::ShowAdSplash() {
    Log::Debug("AdVideo ShowAdSplash enter");
    // splashCount below counts the steps that pass this gate, not the calls.
    if (Platform2::ish5_4399 || !AdKitCommon::main().enableSplash) return;
    ++splashCount;
    engine::Ref<VantorSDK> self(this);
    // Set before the request, so a failure reported at once is still handled. A failed splash
    // leads through OnAdKitCallBack to a video in its place.
    AdKitCommon::main().callbackFinish = [self](int type, int status, const std::string& str) {
        if (VantorSDK* s = self.get()) s->OnAdKitCallBack(type, status, str);
    };
    if (Platform2::isiOS) AdKitCommon::main().ShowAdSplash("admob");
    else if (!Platform2::isAndroid) ShowAdVideo(false);
}

void VantorSDK::OnAdKitCallBack(int type, int status, const std::string&) {
    // Other ad types and other splash states are ignored.
    if (type == AdKitCommon::Splash && status == AdKitCommon::FAIL) ShowAdVideoSplashFail();
}

void VantorSDK::ShowAdVideoSplashFail() {
    if (!main()) return;
    AdKitCommon::main().ShowAdVideoWithSource(Config::main().isGP() ? "admob" : "gdt");
}

void VantorSDK::ShowAdVideo(bool isAlwasyShow) {
    Log::Debug("VantorSDK ShowAdVideo endter");
    ShowAdVideoWithTime(isAlwasyShow);
}

void VantorSDK::ShowAdVideoWithTime(bool isAlwasyShow) {
    Log::Debug("VantorSDK ShowAdVideoWithTime endter");
    if (!main()) {
        Log::Debug("VantorSDK ShowAdVideoWithTime _main == null");
        return;
    }
    AdKitCommon::main().ShowAdVideoWithTime(isAlwasyShow);
}

void VantorSDK::ShowAdInsert() {
    if (!main()) return;
    // DataAd is asked for the main source on each call, and the set-up comes before the show.
    Vantor::AdKit::AdInsert::AdInsert::InitAd(DataAd::main().mainSource());
    AdKitCommon::main().ShowAdInsert(100);
}

void VantorSDK::ShowAdBanner() {
    if (!main()) return;
    AdKitCommon::main().InitAdBanner();
    AdKitCommon::main().ShowAdBanner(true);
}

// ---- house-ad banner ----

bool VantorSDK::EnableUIAdBanner() {
    // The stored switch defaults to false and outranks the rest. With it on, the editor gets true
    // at once, while a device goes on to the platform checks.
    if (!Common::GetBool(kKeyAdBannerEditor, false)) return false;
    if (Platform2::isEditor) return true;
    if (!AdKitCommon::main().enableBanner) return false;
    if (Common::isDesktopPlayer()) return false;
    // Ties the banner to the time before the version check is finished: an iOS device with the
    // switch and enableBanner on gets true until appCheckHasFinished() turns true or the ads are
    // removed.
    return Platform2::isiOS && !AppVersion::appCheckHasFinished() && !Common::isRemoveAd() && !Common::noad();
}

void VantorSDK::LoadUIAdBanner() {
    if (!main() || !EnableUIAdBanner()) return;
    uiAdBannerPrefab = PrefabCache::main().Load(kPrefabAdBanner);
    if (!uiAdBannerPrefab) Log::Debug("VantorSDK LoadUIAdBanner: no banner template");
}

void VantorSDK::ShowUIAdBanner() {
    if (!main() || !EnableUIAdBanner() || !uiAdBannerPrefab) return;
    // A view of another type fails the cast, and uiAdBanner then keeps its old value.
    if (auto* banner = dynamic_cast<UIAdBanner*>(UIVantor::Instantiate(*uiAdBannerPrefab, uiCanvas.get()))) {
        uiAdBanner = banner;
        banner->SetViewParent(uiCanvas.get());
    }
}

void VantorSDK::DestroyUIAdBanner() {
    if (!main() || !EnableUIAdBanner()) return;
    if (UIAdBanner* banner = uiAdBanner.get()) {
        engine::Destroy(banner->gameObject());
        uiAdBanner = nullptr;
    }
}

void VantorSDK::OnRemoveAd() {
    // Counted before the host check, so the total includes requests made with no current host.
    ++removeAdCount;
    if (!main()) return;
    if (UIAdBanner* banner = uiAdBanner.get()) banner->OnClickBtnClose();
    DestroyUIAdBanner();
}

// ---- bars, promotion button and recording ----

namespace {
// The host canvas takes the screen's size when it is drawn; views laid out
// under it before its first frame need that size now.
void FitCanvas(engine::GameObject* canvas) {
    if (engine::Canvas* c = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr) c->Refresh();
}

// Shared by LoadSideBar and LoadSideBarVantor. The result is null when the template is missing or
// holds another view type; the callers store the bar, which is how a second one is prevented.
UIHomeSideBarVantorSDK* MakeSideBar(engine::GameObject* parent) {
    FitCanvas(parent);
    auto tpl = PrefabCache::main().LoadByKey(VantorSDK::kKeySideBar);
    if (!tpl) {
        Log::Debug("VantorSDK: no side-bar template");
        return nullptr;
    }
    auto* bar = dynamic_cast<UIHomeSideBarVantorSDK*>(UIVantor::Instantiate(*tpl, parent));
    if (bar) bar->SetParentByObj(parent);
    return bar;
}
}  // namespace

void VantorSDK::LoadSideBar(bool isLeft) {
    // One bar per host: a second call leaves the existing bar where it is, whichever side isLeft
    // asks for.
    if (!main() || uiHomeSideBar.get() || Platform2::ish5_4399) return;
    UIHomeSideBarVantorSDK* bar = MakeSideBar(uiCanvas.get());
    if (!bar) return;
    uiHomeSideBar = bar;
    // Its edge relation places it from the canvas centre: at the right (or
    // left) edge, halfway up, clear of the play screen's board and buttons.
    if (auto* rt = bar->gameObject()->GetComponent<engine::RectTransform>()) {
        rt->set_anchorMin({0.5f, 0.5f});
        rt->set_anchorMax({0.5f, 0.5f});
    }
    bar->LayOut();
    if (isLeft) bar->SetLayoutLeft();
    // A left bar gives the promotion button an offset of 320, a right one 0; the value becomes the
    // y offset of the button's LayOutRelation2.
    if (Config::main().channel() == "oppo" || Platform2::isEditor) ShowGameAppCenterOppo(isLeft ? 320 : 0);
}

void VantorSDK::LoadSideBarWithRecord(bool isLeft) {
    LoadSideBar(isLeft);
    StartRecordVideo([](const std::string&) { Log::Debug("完成录制"); });
    // FollowSceneCanvas may have hidden an existing bar, and LoadSideBar returns early for it, so
    // it has to be shown again here.
    ShowSideBar();
}

void VantorSDK::ShowSideBar() {
    if (UIHomeSideBarVantorSDK* bar = uiHomeSideBar.get()) bar->gameObject()->SetActive(true);
}

void VantorSDK::HideSideBar() {
    if (UIHomeSideBarVantorSDK* bar = uiHomeSideBar.get()) bar->gameObject()->SetActive(false);
}

UIHomeSideBarVantorSDK* VantorSDK::LoadSideBarVantor(engine::GameObject* objParent) {
    VantorSDK* host = main();
    if (Platform2::ish5_4399 || (host && host->uiHomeSideBar.get())) return nullptr;
    UIHomeSideBarVantorSDK* bar = MakeSideBar(objParent);
    // Handing the bar to the host makes later LoadSideBar calls see it and stop. With no host,
    // only the caller gets it.
    if (bar && host) host->uiHomeSideBar = bar;
    return bar;
}

void VantorSDK::LoadCenterBar() {
    if (!main() || uiHomeCenterBar.get()) return;
    auto tpl = PrefabCache::main().LoadByKey(kKeyCenterBar);
    if (!tpl) return;
    if (auto* bar = dynamic_cast<UIHomeCenterBarVantorSDK*>(UIVantor::Instantiate(*tpl, uiCanvas.get()))) {
        uiHomeCenterBar = bar;
        bar->SetParentByObj(uiCanvas.get());
    }
}

void VantorSDK::SetCenterBarCallBackOnPlay(std::function<void()> callback) {
    if (!main()) return;
    // The callback is dropped when no center bar exists, so LoadCenterBar has to succeed first.
    if (UIHomeCenterBarVantorSDK* bar = uiHomeCenterBar.get()) bar->callBackOnPlay = std::move(callback);
}

void VantorSDK::ShowGameAppCenterOppo(int offsetY) {
    // The host keeps no reference to the button, so each call that gets through makes another one.
    // LoadSideBar calls this only when it has just made a bar.
    if (Device::main().isScreenShot) return;
    auto tpl = PrefabCache::main().LoadByKey(kKeyAppCenterOppo);
    if (!tpl) {
        Log::Debug("VantorSDK: no promotion-button template");
        return;
    }
    FitCanvas(uiCanvas.get());
    UIView* v = UIVantor::Instantiate(*tpl, uiCanvas.get());
    if (!v) return;
    v->SetParentByObj(uiCanvas.get());
    if (auto* ly = v->gameObject()->GetComponent<LayOutRelation2>()) {
        ly->offset = {0, static_cast<float>(offsetY)};
        ly->LayOut();
    }
}

void VantorSDK::StartRecordVideo(std::function<void(const std::string&)> callBackFinish) {
    Log::Debug("RecordVideo StartRecordVideo");
    auto& recorder = Vantor::RecordVideo::RecordVideo::main();
    if (isVideoRecording) recorder.Stop();
    // Set after Stop: if Stop reports the old recording's end at once, that report clears the
    // flag, and this line raises it again for the new recording.
    isVideoRecording = true;
    engine::Ref<VantorSDK> self(this);
    recorder.Start(kRecordSeconds, [self, callBackFinish](const std::string& path) {
        Log::Debug("完成录制");
        // The host may be gone by the time the recording ends; the side bar and the caller's
        // callback are still told.
        if (VantorSDK* s = self.get()) {
            s->isVideoRecordFinish = true;
            s->isVideoRecording = false;
        }
        if (UIHomeSideBarVantorSDK* bar = UIHomeSideBarVantorSDK::main()) bar->OnRecordVideoFinish();
        if (callBackFinish) callBackFinish(path);
    });
}

void VantorSDK::OnShareVideo() {
    // Requests are counted on each platform, though only the byte mini-program build goes on to
    // share.
    ++shareVideoCount;
    if (!Platform2::isMiniProgram || !Platform2::isbyte) return;
    Vantor::RecordVideo::RecordVideo::main().Share("分享视频", Config::main().shareTitle(), [](bool ok) {
        Log::Debug(std::string("OnShareVideo success=") + (ok ? "True" : "False"));
        // A share that did not succeed leaves the flag as it was, so the next win can ask again.
        if (ok) DataApp::main().SetShareVideoFinish(true);
    });
}

// ---- end of a game ----

void VantorSDK::OnGameFinish(bool isSuccess) {
    // Counted before the checks, so a game finished while the version check is still open is
    // counted but leads to no ad or share.
    ++(isSuccess ? gameFinishWins : gameFinishLosses);
    if (!AppVersion::appCheckHasFinished()) return;
    VantorSDK* host = main();
    if (!host) return;
    // A loss leads to the video. A win leads to sharing until a share has succeeded, and from then
    // on to the video as well.
    if (!isSuccess || DataApp::main().isShareVideoFinish()) host->ShowAdVideo(false);
    else host->OnShareVideo();
}

// ---- Back key and exit ----

void VantorSDK::OnAppExit() {
    const std::string ch = Config::main().channel();
    // These three channels exit through Common; in the editor they fall through to the alert
    // below.
    if ((ch == "oppo" || ch == "xiaomi" || ch == "vivo") && !Platform2::isEditor) {
        Common::OnAppExit(ch);
        return;
    }
    // On these two channels Back does nothing.
    if (ch == "byte" || ch == "kuaishou") return;
    engine::Ref<VantorSDK> self(this);
    ShellActions::ShowExitAlert([self](UIViewAlert* a, bool isYes) {
        if (VantorSDK* s = self.get()) s->OnUIViewAlertFinished(a, isYes);
    });
}

// Answers both alerts, told apart by keyName. A yes leaves the app for the exit alert and starts
// the purchase for the no-ads alert; a no changes nothing.
void VantorSDK::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    if (alert && alert->keyName == STR_KEYNAME_VIEWALERT_EXIT_APP) {
        Log::Debug("OnUIViewAlertFinished 1");
        if (isYes) Common::OnExit();
    }
    if (alert && alert->keyName == STR_KEYNAME_VIEWALERT_NOAD && isYes) DoBtnNoADIAP();
    Log::Debug("OnUIViewAlertFinished 2");
}

// ---- no-ads purchase and restore ----

void VantorSDK::OnIAPRemoveAd() {
    // The purchase takes four steps: the gate, DoBtnNoAdAlert, a yes in OnUIViewAlertFinished,
    // then DoBtnNoADIAP. The answers can come late, so a Ref carries the host from step to step.
    engine::Ref<VantorSDK> self(this);
    ShellActions::AfterGate([self] {
        if (VantorSDK* s = self.get()) s->DoBtnNoAdAlert();
    });
}

void VantorSDK::OnIAPRemoveAdRestore() {
    // Restoring has no alert of its own: it goes from the gate straight to DoBtnRestoreIAP.
    engine::Ref<VantorSDK> self(this);
    ShellActions::AfterGate([self] {
        if (VantorSDK* s = self.get()) s->DoBtnRestoreIAP();
    });
}

void VantorSDK::DoBtnNoAdAlert() {
    engine::Ref<VantorSDK> self(this);
    ShellActions::ShowNoAdAlert([self](UIViewAlert* a, bool isYes) {
        if (VantorSDK* s = self.get()) s->OnUIViewAlertFinished(a, isYes);
    });
}

void VantorSDK::DoBtnNoADIAP() { ShellActions::BuyNoAd(gameObject()->name()); }
void VantorSDK::DoBtnRestoreIAP() { ShellActions::RestoreNoAd(gameObject()->name()); }

// ---- music and pause ----

void VantorSDK::PlayMusicBg() { AttachOnce<MusicBgPlay>(gameObject()); }

void VantorSDK::OnSwitchMusicBg(bool isOn) {
    // The choice is stored even when no MusicBgPlay exists; an existing player is switched at
    // once.
    Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, isOn);
    if (MusicBgPlay* m = MusicBgPlay::main()) {
        if (isOn) m->Play();
        else m->Stop();
    }
}

void VantorSDK::PauseGame() { engine::Time::SetTimeScale(0); }
// Sets 1 and not the former value: a time scale of 0.5 before the pause comes back as 1.
void VantorSDK::ResumeGame() { engine::Time::SetTimeScale(1); }
