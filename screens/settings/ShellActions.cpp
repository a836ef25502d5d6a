/*
 * Carries out the button effects shared by the home and settings screens, as static functions
 * without state of their own. The switches live in the stored preferences, and the rest is handed
 * to the shared managers for alerts, purchases, sharing and the parental gate. The purchase
 * functions don't ask the gate themselves, so a caller that needs it passes them through
 * AfterGate. Answers come back later through callbacks or, for purchases, to a named object.
 */
#include "screens/settings/ShellActions.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "foundation/AppString.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataApp.h"
#include "foundation/Language.h"
#include "foundation/MusicBgPlay.h"
#include "screens/pickers/ShareViewController.h"
#include "net/AppVersion.h"
#include "platform/iap/IAP.h"
#include "platform/share/Share.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/gate/UIParentGate.h"
#include "uikit/controller/ScriptController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/PopViewController.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"

using engine::Log;

std::string ShellActions::Text(const std::string& key) { return Language::main().GetString(key); }

// A switch that was never stored reads as off.
bool ShellActions::IsMusicOn() { return Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC, false); }

bool ShellActions::IsSoundOn() { return Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND, false); }

bool ShellActions::FlipMusic() {
    // The old state is kept because the store is overwritten before the player is told. From on,
    // false is saved, the music stops and false is returned.
    bool wasOn = IsMusicOn();
    Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, !wasOn);
    engine::Preferences::Save();
    // The setting is already saved here, so it changes even when no music player exists.
    if (MusicBgPlay* music = MusicBgPlay::main()) {
        if (wasOn)
            music->Stop();
        else
            music->PlayMusicBg();
    }
    return !wasOn;
}

bool ShellActions::FlipSound() {
    bool on = !IsSoundOn();
    Common::SetBool(AppString::KEY_ENABLE_PLAYSOUND, on);
    engine::Preferences::Save();
    return on;
}

// Face and icon are updated independently: a button lacking one of the images still gets the
// other. Only the face depends on isOn.
void ShellActions::UpdateBtnSwitch(Vantor::Game::UIButton* btn, bool isOn, const char* iconKey) {
    if (!btn) return;
    if (UIImage* bg = btn->imageBg.get()) bg->UpdateImageByKey(isOn ? kImageBtnOn : kImageBtnOff);
    if (UIImage* icon = btn->imageIcon.get()) icon->UpdateImageByKey(iconKey);
}

// Outside a children's build next runs before this returns; behind the gate it runs later, from
// the gate's close callback. A wrong answer, or a gate without a view, means next does not run. An
// empty next is allowed.
void ShellActions::AfterGate(std::function<void()> next) {
    if (!Config::main().APP_FOR_KIDS()) {
        if (next) next();
        return;
    }
    auto& gate = ParentGateViewController::main();
    gate.Show(nullptr, nullptr);
    // The view is fetched after Show, so the callback goes to the gate now on screen. next is
    // captured by copy because the answer comes after this function has returned.
    if (UIParentGate* ui = gate.ui.get())
        ui->callbackClose = [next](UIParentGate*, bool isRight) {
            if (isRight && next) next();
        };
}

void ShellActions::ShowNoAdAlert(OnUIViewAlertFinishedDelegate callback) {
    ViewAlertManager::main().ShowFull(Text("STR_UIVIEWALERT_TITLE_NOAD"), Text("STR_UIVIEWALERT_MSG_NOAD"),
                                      Text("STR_UIVIEWALERT_YES_NOAD"), Text("STR_UIVIEWALERT_NO_NOAD"), true,
                                      STR_KEYNAME_VIEWALERT_NOAD, std::move(callback));
}

void ShellActions::ShowExitAlert(OnUIViewAlertFinishedDelegate callback) {
    // One flag picks all four texts, so title, message and buttons belong to the same set; the key
    // name is the same for both.
    bool wexo = DataApp::main().isWexo();
    ViewAlertManager::main().ShowFull(Text(wexo ? "UIVIEWALERT_TITLE_EXIT_WEXO" : "STR_UIVIEWALERT_TITLE_APP_EXIT"),
                                      Text(wexo ? "UIVIEWALERT_MSG_EXIT_WEXO" : "STR_UIVIEWALERT_MSG_APP_EXIT"),
                                      Text(wexo ? "UIVIEWALERT_YES_EXIT_WEXO" : "STR_UIVIEWALERT_YES"),
                                      Text(wexo ? "UIVIEWALERT_NO_EXIT_WEXO" : "STR_UIVIEWALERT_NO"), true,
                                      STR_KEYNAME_VIEWALERT_EXIT_APP, std::move(callback));
}

void ShellActions::BuyNoAd(const std::string& objName) {
    auto& iap = Vantor::Game::IAP::main();
    // The receiver is named before the purchase starts, so that the result has an object to go to.
    iap.SetObjectInfo(objName, Vantor::Game::IAP::kCallbackMethod);
    iap.StartBuy(Vantor::Game::IAP::productIdNoAD(), false);
}

void ShellActions::RestoreNoAd(const std::string& objName) {
    auto& iap = Vantor::Game::IAP::main();
    iap.SetObjectInfo(objName, Vantor::Game::IAP::kCallbackMethod);
    iap.RestoreBuy(Vantor::Game::IAP::productIdNoAD());
}

void ShellActions::ShowSharePicker() {
    auto& picker = ShareViewController::main();
    // The controller is shared, so this replaces whatever callback an earlier opener left. It also
    // has to do the sharing itself: the controller gives its picker a callback, and UIShare then
    // skips its own web share.
    picker.callBackClick = [](ItemInfo* item) {
        if (item) ShareAppPage(item->source);
    };
    picker.Show();
}

void ShellActions::ShareAppPage(const std::string& source) {
    Vantor::Game::Share::main().ShareWeb(source, Text("UIMAIN_SHARE_TITLE"), Text("UIMAIN_SHARE_DETAIL"),
                                         Config::main().shareAppUrl());
}

bool ShellActions::OpenUpdatePageIfDue() {
    AppVersion& v = AppVersion::main();
    // False covers three outcomes: no update is due, the address is blank, or OpenURL itself
    // returns false. Only the blank address is logged here.
    if (!v.appNeedUpdate()) return false;
    std::string url = v.strUrlAppstore();
    if (Common::BlankString(url)) {
        Log::Warning("update due but the store page has no address");
        return false;
    }
    return engine::Application::OpenURL(url);
}

bool ShellActions::IsOverlayOpen(const UIViewController* self) {
    // The popup stack is checked first, and its manager may not exist. Popup screens outside the
    // stack are then found through their ScriptController objects.
    if (PopUpManager* mgr = PopUpManager::main(); mgr && !mgr->currentPopups.empty()) return true;
    for (ScriptController* sc : engine::Engine::Get().FindObjectsOfType<ScriptController>())
        if (sc->controller != self && dynamic_cast<PopViewController*>(sc->controller)) return true;
    return false;
}
