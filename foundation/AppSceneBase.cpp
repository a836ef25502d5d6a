/*
 * Runs the scene root's life cycle and passes size, layout and language changes down to what is on
 * screen. Awake prepares settings and components, Start only schedules OnStart, and OnStart raises
 * a flag that the next Update turns into the first sizing and RunApp. Size changes go through
 * OnResize, which ends in LayOut; LayOut then visits the backgrounds, the root screen, the popups
 * and the main world in that order. The canvas size, the main camera and the current root
 * controller are the state these steps share.
 */
#include "foundation/AppSceneBase.h"

#include <algorithm>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/HttpAppVersion.h"
#include "net/HttpManager.h"
#include "net/HuaweiAppGalleryApi.h"
#include "foundation/AppSceneUtil.h"
#include "foundation/AppString.h"
#include "foundation/AudioPlay.h"
#include "platform/ads/AdKitCommon.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/ConfigSellMyApp.h"
#include "foundation/DataCommon.h"
#include "foundation/ImageRes.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "screens/startup/DataPrivacy.h"
#include "foundation/Device.h"
#include "screens/home/HomeViewController.h"
#include "platform/gamecenter/GameCenterSDKCommon.h"
#include "platform/iap/IAPCommon.h"
#include "platform/share/ShareCommon.h"
#include "platform/tts/TTSCommon.h"
#include "uikit/layout/LayOutBase.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/UIViewPop.h"
#include "tools/editor/MainEditor.h"

using engine::Log;
using engine::Preferences;

ENGINE_REGISTER_COMPONENT(AppSceneBase);

namespace {
// A function-local static is created on first use, so it does not depend on the start-up order of
// globals in different source files.
engine::Ref<AppSceneBase>& MainSlot() {
    static engine::Ref<AppSceneBase> s;
    return s;
}
}  // namespace

AppSceneBase* AppSceneBase::main() { return MainSlot().get(); }

void AppSceneBase::RunApp() { Log::Debug("base RunApp"); }

void AppSceneBase::Awake() {
    Log::Debug("AppSceneBase Awake");
    // The first live root keeps the slot. A later one still runs the rest of Awake but is not
    // returned by main().
    if (!main()) MainSlot() = this;
    else Log::Debug("AppSceneBase main is not null");
    // Invoke finds these methods by name, so they must be registered before Start or OnResize
    // schedules them, and the strings must match.
    RegisterMethod("OnStart", [this] { OnStart(); });
    RegisterMethod("LayOut", [this] { LayOut(); });
    RegisterMessage("OnAndroidGlobalLayout", [this](const std::string& str) {
        Log::Debug("OnAndroidGlobalLayout::str=" + str);
        LayOut();
    });
    // Empty handlers: the two web-view messages are accepted and nothing is done with them.
    RegisterMessage("OnWebViewDidFinish", [](const std::string&) {});
    RegisterMessage("OnWebViewDidFail", [](const std::string&) {});
    // The HTTP manager, the store-API client and the version HTTP client.
    if (!gameObject()->GetComponent<HttpManager>()) gameObject()->AddComponent<HttpManager>();
    if (!gameObject()->GetComponent<HuaweiAppGalleryApi>()) gameObject()->AddComponent<HuaweiAppGalleryApi>();
    if (!gameObject()->GetComponent<HttpAppVersion>()) gameObject()->AddComponent<HttpAppVersion>();
    InitScalerMatch();
    if (auto* cam = canvasCamera.get()) SetCanvasScalerMatch(cam);
    Common::CleanCache();
    // Inside the editor (the tool build's switch), the key-table files are
    // regenerated once per run; the game build never is the editor.
    if (Platform2::isEditor) MainEditor::main().Init();
    // Runs before the components below are attached, so the language and first-run sound settings
    // are in place by then.
    InitValue();
    // Attached in this order: the ad controller, the game-centre receiver, the
    // flip animator (it joins here once it exists), the share and speech
    // receivers, the sound player, the popup manager.
    gameObject()->AddComponent<AdKitCommon>();
    gameObject()->AddComponent<GameCenterSDKCommon>();
    gameObject()->AddComponent<ShareCommon>();
    gameObject()->AddComponent<TTSCommon>();
    gameObject()->AddComponent<AudioPlay>();
    gameObject()->AddComponent<PopUpManager>();
}

// First run: gold 10, sound and music on, the system language, stored
// together. Later runs: the stored language (one outside 0..42 falls back to
// the system language, which replaces it in the store).
int AppSceneBase::ApplyRunValues() {
    bool notFirstRun = Common::GetBool(AppString::STR_KEY_NOT_FIRST_RUN, false);
    // Reset on each call; the desktop screenshot branch of AppScene::RunApp sets it again later.
    Device::main().isScreenShot = false;
    Device::InitOrientation();
    int language = engine::Application::systemLanguage();
    if (notFirstRun) {
        // A missing entry reads as 0, which passes the range test and is used as the language.
        int stored = Preferences::GetInt(AppString::STR_KEY_LANGUAGE, 0);
        if (stored >= 0 && stored <= Unknown) language = stored;
        else {
            Log::Error("stored language " + std::to_string(stored) + " is not a language: the system's is used");
            // Written back so that the next run finds a valid value. A stored -1, for example, is
            // replaced by the system language here.
            Preferences::SetInt(AppString::STR_KEY_LANGUAGE, language);
            Preferences::Save();
        }
    } else {
        if (Platform2::isEditor && ConfigSellMyApp::main().isSellMyApp) language = English;
        // Lives until the end of this block and so spans the five settings and the Save, keeping
        // the first-run marker together with the values it vouches for.
        engine::PreferencesBatch batch;
        Common::SetGold(10);
        Common::SetBool(AppString::STR_KEY_NOT_FIRST_RUN, true);
        Common::SetBool(AppString::KEY_ENABLE_PLAYSOUND, true);
        Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, true);
        Preferences::SetInt(AppString::STR_KEY_LANGUAGE, language);
        Preferences::Save();
    }
    // Both paths meet here, after the language is settled, so the tables receive the same value
    // that is returned.
    Language::main().SetLanguage(language, false);
    return language;
}

void AppSceneBase::InitValue() {
    // Fetched first because SetMode3D, at the end of this method, works on this camera.
    mainCamera = Common::GetMainCamera();
    ApplyRunValues();
    SetMode3D(Config::main().Is3D());
}

void AppSceneBase::Start() {
    // A square screen counts as portrait and takes the delayed path.
    if (engine::Screen::width() > engine::Screen::height()) OnStart();
    else Invoke("OnStart", 0.1f);
}

void AppSceneBase::OnStart() {
    // Only raises the flag; the sizing and RunApp happen in the next Update.
    isHasStarted = true;
    Log::Debug("AppSceneBase OnStart isHasStarted=true");
}

void AppSceneBase::Update() {
    if (isHasStarted) {
        // Lowered before the work starts, so one OnStart leads to one RunApp.
        isHasStarted = false;
        InitUiScaler();
        // The scene begins with no banner height; later resizes reuse whatever value was passed
        // last.
        UpdateMainWorldRect(0);
        Log::Debug("RunCheckApp");
        RunApp();
        // RunApp can replace the scene and destroy this root with it, so members must not be
        // touched after that.
        if (!alive()) return;
        OnResize();
    }
    if (Device::isScreenDidChange()) {
        ++screenChangeCount;
        screenSeenWidth = Device::screenWidthCur;
        screenSeenHeight = Device::screenHeightCur;
        // The scaler match depends on the new screen shape, so it is renewed before OnResize
        // measures and lays out again.
        InitScalerMatch();
        if (auto* cam = canvasCamera.get()) SetCanvasScalerMatch(cam);
        OnResize();
    }
    if (AppSceneUtil::isNeedLayout) {
        // AppSceneUtil's flags let other code ask for a pass without holding the root; several
        // requests within a frame collapse into one pass here.
        LayOut();
        AppSceneUtil::isNeedLayout = false;
    }
    if (AppSceneUtil::isNeedUpdateLanguage) {
        UpdateLanguage();
        AppSceneUtil::isNeedUpdateLanguage = false;
    }
}

void AppSceneBase::OnDestroy() {
    // Clears the slot only for its holder, so destroying a second root leaves main() untouched.
    if (MainSlot().get() == this) MainSlot() = nullptr;
}

void AppSceneBase::OnApplicationPause(bool paused) {
    if (paused) return;
    // The first resume only counts: runCount goes from 0 to 1 with no ad. From the second on the
    // splash ad is shown if consent is finished and this is not a mini program. The counter is
    // static, so it carries over to a new root.
    if (DataPrivacy::main().isFinish() && runCount > 0 && !Platform2::isMiniProgram)
        HomeViewController::main().ShowAdSplash();
    ++runCount;
}

void AppSceneBase::UpdateMainWorldRect(float adBannerHeightCanvas) {
    // Kept so that OnResize can pass the same height again; the world's size below comes from the
    // camera alone.
    _adBannerHeightCanvas = adBannerHeightCanvas;
    engine::GameObject* world = objMainWorld.get();
    engine::Camera* cam = mainCamera.get();
    if (world && cam) {
        engine::Vec2 size = Common::GetWorldSize(*cam);
        if (auto* rt = world->GetComponent<engine::RectTransform>()) rt->set_sizeDelta(size);
        engine::Vec3 p = world->localPosition();
        // Centres the world in x and y but keeps z, which holds its depth.
        world->set_localPosition({0, 0, p.z});
    }
    LayOut();
}

void AppSceneBase::OnResize() {
    InitUiScaler();
    UpdateMainWorldRect(_adBannerHeightCanvas);
    // OnResize itself asks for three passes, counting the one inside UpdateMainWorldRect, and a
    // fourth after 0.2 s. The last immediate one must follow the new canvas sizes below, or views
    // would be placed by the old ones.
    LayOut();
    if (rootViewController) rootViewController->UpdateCanvasSize(sizeCanvas);
    if (engine::GameObject* cw = canvasWorld.get()) {
        if (auto* rt = cw->GetComponent<engine::RectTransform>()) rt->set_sizeDelta(sizeCanvas);
        if (engine::Camera* cam = mainCamera.get(); cam && sizeCanvas.y > 0) {
            // Scales the world canvas so that its height fills the camera's view. With a world
            // height of 10 and a canvas height of 2000, s is 0.005, and 2000 canvas units span 10
            // world units. The height test above prevents a division by zero.
            float s = Common::GetWorldSize(*cam).y / sizeCanvas.y;
            cw->set_localScale({s, s, s});
        }
    }
    LayOut();
    Invoke("LayOut", 0.2f);
}

void AppSceneBase::LayOut() {
    // While layout is disabled the call is dropped, not queued, and layoutCount does not grow.
    if (DataCommon::main().disableLayout) return;
    ++layoutCount;
    if (engine::GameObject* bg = imageBg.get()) {
        if (auto* rt = bg->GetComponent<engine::RectTransform>()) {
            engine::Rect r = rt->rect();
            if (r.width > 0 && r.height > 0) {
                // The larger ratio makes the image cover the canvas, cropping the excess. A 1024 x
                // 1024 image on a 2048 x 1536 canvas gives max(2, 1.5) = 2, so it becomes 2048 x
                // 2048.
                float s = std::max(sizeCanvas.x / r.width, sizeCanvas.y / r.height);
                bg->set_localScale({s, s, 1});
            }
        }
        // Integer halves, so a width of 1125 puts the centre at 562. This runs even when the image
        // has no usable rect.
        bg->set_position({static_cast<float>(engine::Screen::width() / 2),
                          static_cast<float>(engine::Screen::height() / 2), 0});
    }
    engine::GameObject* sbg = objSpriteBg.get();
    engine::Camera* cam = mainCamera.get();
    auto* sr = sbg ? sbg->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sr && sr->sprite && sr->sprite->texture() && cam) {
        // Converts pixels to world units at 100 pixels per unit, which must agree with the scale
        // the sprite is drawn at.
        float tw = sr->sprite->texture()->width() / 100.0f, th = sr->sprite->texture()->height() / 100.0f;
        if (tw != 0 && th != 0) {
            engine::Vec2 world = Common::GetWorldSize(*cam);
            // Covers the view by the same rule: a 1000 x 1000 texture is 10 x 10 units, and in a
            // 20 x 10 world the factor is max(2, 1) = 2.
            float s = std::max(world.x / tw, world.y / th);
            sbg->set_localScale({s, s, 1});
            engine::Vec3 p = sbg->localPosition();
            sbg->set_localPosition({0, 0, p.z});
        }
    }
    if (rootViewController)
        if (UIView* view = rootViewController->view.get()) view->LayOut();
    // The list holds references that can outlive their popups, hence the test on each before use.
    for (auto& pop : listPopup)
        if (UIViewPop* p = pop.get()) p->LayOut();
    if (engine::GameObject* world = objMainWorld.get()) {
        // Layout components below the main world go first, then the views that are its direct
        // children; a view nested deeper is not called from here.
        for (auto* layout : world->GetComponentsInChildren<LayOutBase>(true)) layout->LayOut();
        for (auto* child : world->children())
            if (auto* view = child->GetComponent<UIView>()) {
                Log::Debug("objMainWorld LayOut child");
                view->LayOut();
            }
    }
}

void AppSceneBase::UpdateLanguage() {
    ++updateLanguageCount;
    // Reaches the root screen and the listed popups; views under the main world are not told of a
    // language change here.
    if (rootViewController) rootViewController->UpdateLanguage();
    for (auto& pop : listPopup)
        if (UIViewPop* p = pop.get()) p->UpdateLanguage();
}

void AppSceneBase::SetRootViewController(UIViewController* controller) {
    Log::Debug(engine::Log::Cat("SetRootViewController oft_top=", Common::ScreenToCanvasHeigt(sizeCanvas, Device::offsetTop),
                                " oft_bottom=", Common::ScreenToCanvasHeigt(sizeCanvas, Device::offsetBottom)));
    // The old object goes before the pointer changes. Passing the current controller again
    // therefore tears its object down and attaches it anew, and passing null leaves no root
    // screen.
    if (rootViewController) rootViewController->DestroyObjController();
    rootViewController = controller;
    if (controller) controller->SetViewParent(canvasMain.get());
    // Gives the new screen the current canvas size and a layout pass straight away, without
    // waiting for a screen change.
    OnResize();
}

void AppSceneBase::ShowRootViewController(bool isShow) {
    if (!rootViewController) return;
    // Switches the screen's object on or off while the controller stays the root, so layout and
    // language calls still reach it.
    if (engine::GameObject* go = rootViewController->objController.get()) go->SetActive(isShow);
}

void AppSceneBase::OnCloseAllPopView() {
    // Works on a copy because a popup may remove itself from listPopup while closing, which would
    // invalidate the loop's iterators.
    auto pops = listPopup;
    for (auto& pop : pops)
        if (UIViewPop* p = pop.get()) p->DoClose();
    if (PopUpManager* mgr = PopUpManager::main()) mgr->OnCloseAll();
    listPopup.clear();
}

// Textures are loaded once per path and kept for the run (the engine's
// resource cache stands for the texture cache).
void AppSceneBase::UpdateWorldBg(const std::string& pic, bool isByKey) {
    // With isByKey the string is looked up in ImageRes first; otherwise it is used as the path
    // itself.
    std::string path = isByKey ? ImageRes::main().GetImage(pic) : pic;
    auto tex = engine::Resources::Load<engine::Texture>(path);
    if (!tex) {
        Log::Error("UpdateWorldBg cannot load " + path);
        return;
    }
    Log::Debug(engine::Log::Cat("UpdateWorldBg::picnew=", path, " w=", tex->width(), " h=", tex->height()));
    engine::GameObject* sbg = objSpriteBg.get();
    if (!sbg) return;
    auto* sr = sbg->GetComponent<engine::SpriteRenderer>();
    // The renderer is created on first use, so the background object may start without one.
    if (!sr) sr = sbg->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::Create(tex);
    // The cover scale depends on the texture's size, so it is worked out again for the new image.
    LayOut();
}

engine::Rect AppSceneBase::GetRectMainWorld() const {
    engine::GameObject* world = objMainWorld.get();
    auto* rt = world ? world->GetComponent<engine::RectTransform>() : nullptr;
    // Without a main world or its rect transform the result is an empty rect, which callers should
    // expect before dividing by its size.
    return rt ? rt->rect() : engine::Rect{};
}

void AppSceneBase::ClearMainWorld() {
    engine::GameObject* world = objMainWorld.get();
    if (!world) return;
    std::vector<engine::Ref<engine::GameObject>> all;
    // Gathers descendants at every depth before anything is destroyed, so the child lists are not
    // walked while they change.
    std::function<void(engine::GameObject*)> collect = [&](engine::GameObject* go) {
        for (auto* ch : go->children()) {
            all.emplace_back(ch);
            collect(ch);
        }
    };
    collect(world);
    int destroyed = 0;
    for (auto& ref : all) {
        engine::GameObject* go = ref.get();
        // Only the background object itself is spared; objects below it are in the list too and
        // are destroyed.
        if (go == objSpriteBg.get()) continue;
        // Destroying a parent can take its children along, so a reference gathered earlier may be
        // empty by now.
        if (!go) {
            Log::Debug("ClearMainWorld child is null idx=" + std::to_string(destroyed));
            continue;
        }
        engine::Destroy(go);
        ++destroyed;
    }
}

void AppSceneBase::ShowMainCamera2D(bool isShow) {
    if (engine::Camera* cam = mainCamera.get()) cam->gameObject()->SetActive(isShow);
}

void AppSceneBase::ShowCanvas(bool isShow) {
    if (engine::GameObject* c = canvasMain.get()) c->SetActive(isShow);
}

void AppSceneBase::SetCanvasRenderMode(int mode) {
    engine::GameObject* c = canvasMain.get();
    auto* canvas = c ? c->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    // The number is cast without a range test, so mode must be a value of Canvas::RenderMode.
    canvas->set_renderMode(static_cast<engine::Canvas::RenderMode>(mode));
    if (mode == 1) canvas->set_worldCamera(mainCamera.get());
}

void AppSceneBase::SetMode3D(bool is3D) {
    if (engine::GameObject* light = lightMain.get()) light->SetActive(is3D);
    engine::Camera* cam = mainCamera.get();
    // Passing false just turns the light off; the camera keeps its projection and position.
    if (is3D && cam) {
        cam->orthographic = false;
        cam->gameObject()->set_position({0, 0, -10});
    }
}

void AppSceneBase::OnPrivacyFinish() {
    ++privacyFinishCount;
    // The receiver is attached once however often this is called, while privacyFinishCount counts
    // each call.
    if (!gameObject()->GetComponent<IAPCommon>()) gameObject()->AddComponent<IAPCommon>();
}

void AppSceneBase::AddTo(engine::GameObject* obj, engine::GameObject* parent) {
    if (!obj || !parent) return;
    obj->SetParent(parent);
    // Set after the parent, so the object ends with a local scale of 1 whatever it had before; its
    // position is left alone.
    obj->set_localScale({1, 1, 1});
}

void AppSceneBase::VisitFields(engine::FieldVisitor& v) {
    // Base fields are visited first. The strings below name the fields to the visitor, so renaming
    // one can break its match with saved scene data. The root controller and the popup list are
    // run-time state and are not visited.
    ScriptBase::VisitFields(v);
    v("imageBg", imageBg);
    v("canvasMain", canvasMain);
    v("canvasWorld", canvasWorld);
    v("lightMain", lightMain);
    v("canvasCamera", canvasCamera);
    v("objMainWorld", objMainWorld);
    v("objSpriteBg", objSpriteBg);
    v("objuAudio", objuAudio);
    v("multiScene", multiScene);
    v("_adBannerHeightCanvas", _adBannerHeightCanvas);
    v("layoutCount", layoutCount);
    v("screenChangeCount", screenChangeCount);
    v("screenSeenWidth", screenSeenWidth);
    v("screenSeenHeight", screenSeenHeight);
}
