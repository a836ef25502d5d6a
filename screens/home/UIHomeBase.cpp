/*
 * Drives a home view from start-up to exit. Awake runs Init, which reads the place list, loads the
 * app centre strip and sets button visibility; Start reports start-up to the host and may offer an
 * update. Each frame Update tests Back against the popup state that LateUpdate saved in the frame
 * before. The update, no-ad and exit alerts all answer into OnUIViewAlertFinished, which tells
 * them apart by key name. Their callbacks hold a Ref to the view, because the answer may come
 * after it has been destroyed.
 */
#include "screens/home/UIHomeBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataApp.h"
#include "foundation/Device.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "net/UIHomeAppCenter.h"
#include "net/AppVersion.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/home/UIHomeSideBar.h"
#include "screens/level/LevelManager.h"
#include "screens/settings/SettingViewController.h"
#include "screens/settings/ShellActions.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/view/UIVantor.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIText.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UIHomeBase);

namespace {
// A null button, or one without the kit component, gives null, which is passed on to ShellActions.
Vantor::Game::UIButton* KitButton(engine::Button* b) {
    return b ? b->gameObject()->GetComponent<Vantor::Game::UIButton>() : nullptr;
}
}  // namespace

// Handlers are registered under names, so these strings must match the ones used to call them.
// Music and sound flip the setting before redrawing, so the button shows the new state.
UIHomeBase::UIHomeBase() {
    RegisterMethod("OnClickBtnMusic", [this] {
        ShellActions::FlipMusic();
        UpdateBtnMusic(btnMusic.get());
    });
    RegisterMethod("OnClickBtnSound", [this] {
        ShellActions::FlipSound();
        UpdateBtnSound(btnSound.get());
    });
    RegisterMethod("OnClickBtnMore", [this] { OnClickBtnMore(); });
    RegisterMethod("OnClickBtnSetting", [this] { DoClickBtnSetting(); });
    RegisterMethod("OnClickBtnShare", [this] { OnClickBtnShare(); });
    RegisterMethod("OnClickBtnAdVideo", [this] { OnClickBtnAdVideo(); });
    RegisterMethod("OnClickBtnNoAd", [this] { OnClickBtnNoAd(); });
}

void UIHomeBase::Awake() {
    UIHomeBarBase::Awake();
    // Init is virtual, so a subclass's version runs here, before the rest of that subclass's own
    // Awake if it calls this one first.
    Init();
    UpdateBtns();
    LayOut();
}

// May run more than once on a view: LoadAppCenter keeps a strip it already has, and the button
// states are simply set again.
void UIHomeBase::Init() {
    Vantor::Game::LevelManager::main().ParsePlaceList();
    LoadAppCenter();
    if (engine::Button* ad = btnAdVideo.get()) {
        // Switched on first, so the outcome rests on IsAdVideoShown alone and not on the state the
        // button had before.
        ad->gameObject()->SetActive(true);
        if (!IsAdVideoShown()) ad->gameObject()->SetActive(false);
    }
    Show(btnShare.get(), Config::main().isHaveShare());
}

void UIHomeBase::Start() {
    UIHomeBarBase::Start();
    Common::HostStartUpFinish();
    CheckAppVersion();
    LayOut();
}

void UIHomeBase::Update() { UpdateBase(); }

// Saves the popup state for the next frame's Back test. Say a popup open in frame 9 closes on Back
// early in frame 10: IsOverlayOpen is already false in Update, but the value saved in frame 9 is
// true, so the same press does not also ask to exit. Frame 10 then saves false, and Back in frame
// 11 counts.
void UIHomeBase::LateUpdate() { overlayLastFrame_ = ShellActions::IsOverlayOpen(nullptr); }

void UIHomeBase::OnDestroy() {
    auto& settings = SettingViewController::main();
    // Settings may hold this view as a bare delegate pointer, given in DoClickBtnSetting. It is
    // cleared only if it is still this view, so a newer home's registration is left alone.
    if (settings.iDelegate == this) settings.iDelegate = nullptr;
    UIHomeBarBase::OnDestroy();
}

engine::GameObject* UIHomeBase::LoadBar(const char* key) {
    auto tpl = PrefabCache::main().LoadByKey(key);
    if (!tpl) return nullptr;
    UIView* v = UIVantor::Instantiate(*tpl, gameObject());
    if (!v) return nullptr;
    // The instance hangs under the home by now; its rectangle settings are then taken from the
    // template.
    UIVantor::ClonePrefabRectTransform(*tpl, v->gameObject());
    return v->gameObject();
}

void UIHomeBase::LoadAppCenter() {
    // The strip is loaded once, but the deactivation below runs on each call.
    if (!uiHomeAppCenter) {
        engine::GameObject* go = LoadBar(kKeyAppCenter);
        if (!go) return;
        uiHomeAppCenter = go->GetComponent<UIHomeAppCenter>();
    }
    // The promotion strip stays inactive in every build.
    if (UIHomeAppCenter* app = uiHomeAppCenter.get()) app->gameObject()->SetActive(false);
}

void UIHomeBase::LoadCenterBar() {
    if (uiHomeCenterBar) return;
    if (engine::GameObject* go = LoadBar(kKeyCenterBar)) uiHomeCenterBar = go->GetComponent<UIHomeCenterBar>();
}

void UIHomeBase::LoadSideBar() {
    if (uiHomeSideBar) return;
    if (engine::GameObject* go = LoadBar(kKeySideBar)) uiHomeSideBar = go->GetComponent<UIHomeSideBar>();
}

void UIHomeBase::CheckAppVersion() {
    // On these platforms no update alert is shown, whatever the version check says.
    if (Platform2::isMiniProgram || Platform2::isAndroid) return;
    AppVersion& v = AppVersion::main();
    if (!v.appNeedUpdate()) return;
    engine::Ref<UIHomeBase> self(this);
    ViewAlertManager::main().ShowFull(ShellActions::Text("STR_UIVIEWALERT_TITLE_UPDATE_VERSION"), v.strUpdateNote(),
                                      ShellActions::Text("STR_UIVIEWALERT_YES"),
                                      ShellActions::Text("STR_UIVIEWALERT_NO"), false,
                                      STR_KEYNAME_VIEWALERT_UPDATE_VERSION, [self](UIViewAlert* a, bool isYes) {
                                          if (auto* s = self.get()) s->OnUIViewAlertFinished(a, isYes);
                                      });
}

void UIHomeBase::UpdateBase() {
    // A popup over the home (settings, the share picker, an alert) takes
    // Back itself, also when it closed earlier in this frame.
    if (engine::Input::backPressed() && !overlayLastFrame_ && !ShellActions::IsOverlayOpen(nullptr)) OnAppExit();
}

void UIHomeBase::OnAppExit() {
    // The channel is tested before any alert is made, so a channel with its own exit never gets
    // both. Channels that ignore Back leave exitRequestCount unchanged.
    const std::string ch = Config::main().channel();
    if (ch == "oppo" || ch == "xiaomi" || ch == "vivo") {
        ++exitRequestCount;
        Common::OnAppExit(ch);
        return;
    }
    if (ch == "byte" || ch == "kuaishou") return;
    ++exitRequestCount;
    engine::Ref<UIHomeBase> self(this);
    ShellActions::ShowExitAlert([self](UIViewAlert* a, bool isYes) {
        if (auto* s = self.get()) s->OnUIViewAlertFinished(a, isYes);
    });
}

// Replaces the base version, so the answer to the bar's own no-ad alert arrives here too. "No" and
// a null alert end at once, and the keys differ, so at most one action runs.
void UIHomeBase::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    if (!alert || !isYes) return;
    if (alert->keyName == STR_KEYNAME_VIEWALERT_NOAD) DoBtnNoADIAP();
    if (alert->keyName == STR_KEYNAME_VIEWALERT_EXIT_APP) Common::OnExit();
    if (alert->keyName == STR_KEYNAME_VIEWALERT_UPDATE_VERSION) ShellActions::OpenUpdatePageIfDue();
}

void UIHomeBase::UpdateBtns() {
    UpdateBtnMusic(btnMusic.get());
    UpdateBtnSound(btnSound.get());
}

void UIHomeBase::UpdateBtnMusic(engine::Button* btn) { ShellActions::UpdateBtnMusic(KitButton(btn)); }

void UIHomeBase::UpdateBtnSound(engine::Button* btn) { ShellActions::UpdateBtnSound(KitButton(btn)); }

// Passing this as the delegate is what brings OnPopViewControllerDidClose back here, and what
// OnDestroy has to undo.
void UIHomeBase::DoClickBtnSetting() { SettingViewController::main().Show(nullptr, this); }

void UIHomeBase::DoBtnNoAdAlert() {
    engine::Ref<UIHomeBase> self(this);
    ShellActions::ShowNoAdAlert([self](UIViewAlert* a, bool isYes) {
        if (auto* s = self.get()) s->OnUIViewAlertFinished(a, isYes);
    });
}

// The purchase is given this object's name; the handler for the purchase callback was registered
// on this same view in Awake.
void UIHomeBase::DoBtnNoADIAP() { ShellActions::BuyNoAd(gameObject()->name()); }

void UIHomeBase::OnUIShareDidClick(ItemInfo* item) {
    if (item) ShellActions::ShareAppPage(item->source);
}

void UIHomeBase::ShowMessageBox() {
    auto text = ShellActions::Text;
    // The null callback means that neither answer leads to any action here.
    ViewAlertManager::main().MessageBox(text("MessageBoxTitleVideo"), text("MessageBoxMsgVideo"),
                                        text("MessageBoxYesVideo"), text("MessageBoxNoVideo"), true,
                                        "MessageBoxVideo", nullptr);
}

void UIHomeBase::OnAdKitCallBackVideo(int type, int status, const std::string& str) {
    // Only type 3 with status 0 brings up the message; other results are dropped.
    if (type == 3 && status == 0) ShowMessageBox();
}

// Music and sound may have been changed in the popup, so both buttons are redrawn from the current
// settings.
void UIHomeBase::OnPopViewControllerDidClose(PopViewController* controller) { UpdateBtns(); }

void UIHomeBase::LayOut() {
    UIHomeBarBase::LayOut();
    AppSceneBase* root = AppSceneBase::main();
    if (engine::RawImage* bg = imageBg.get(); bg && bg->texture && root) {
        float w = static_cast<float>(bg->texture->width()), h = static_cast<float>(bg->texture->height());
        if (w > 0 && h > 0) {
            // The larger ratio makes the picture cover the canvas, and the excess runs over the
            // edges. A 1024 x 1024 texture on a 2048 x 1536 canvas gives 2 and 1.5, so s is 2 and
            // the picture is 2048 x 2048, 512 too high. The smaller ratio would leave bare strips.
            // The size test above keeps a zero out of the division.
            float s = std::max(root->sizeCanvas.x / w, root->sizeCanvas.y / h);
            auto* rt = engine::RectTransform::Of(bg->gameObject());
            // The rectangle keeps the texture's own size and the scale does the enlarging, so the
            // proportions hold.
            rt->set_sizeDelta({w, h});
            rt->set_anchoredPosition({0, 0});
            bg->gameObject()->set_localScale({s, s, 1});
        }
    }
    if (UIHomeAppCenter* app = uiHomeAppCenter.get()) app->LayOut();
}

// The strings are the names the fields are stored under, so changing one breaks the link with
// existing data. The bar references are not listed, as the Load methods fill them at run time.
void UIHomeBase::VisitFields(engine::FieldVisitor& v) {
    UIHomeBarBase::VisitFields(v);
    v("imageBg", imageBg);
    v("imageBgName", imageBgName);
    v("imageBg2", imageBg2);
    v("imageBgName2", imageBgName2);
    v("TextName", TextName);
    v("textTitle", textTitle);
    v("textAppName", textAppName);
    v("uiPlay", uiPlay);
    v("btnMusic", btnMusic);
    v("btnSound", btnSound);
    v("btnAdVideo", btnAdVideo);
    v("btnShare", btnShare);
    v("topBarHeight", topBarHeight);
}
