/*
 * Runs the splash from waking to hand-over. Awake asks for the version state, while Start
 * schedules the texts after 0.1 s and the move onward after kGotoGameDelay. The two run
 * independently: the check's answer touches only the two registration labels, and the timer does
 * not wait for it. The view can therefore go while a request is still out, which is why OnDestroy
 * detaches the callbacks.
 */
#include "screens/startup/UIGameSplash.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Platform2.h"
#include "net/AppVersion.h"
#include "net/AppVersionBase.h"
#include "screens/startup/GameSplashViewController.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIGameSplash);

namespace {

void Show(const engine::Ref<UIText>& t, bool on) {
    if (UIText* p = t.get()) p->SetActive(on);
}

void SetText(const engine::Ref<UIText>& t, const std::string& s) {
    if (UIText* p = t.get()) p->set_text(s);
}

}  // namespace

UIGameSplash::UIGameSplash() {
    // The names must match the strings Start passes to Invoke.
    RegisterMethod("InitText", [this] { InitText(); });
    RegisterMethod("GotoGame", [this] { GotoGame(); });
}

void UIGameSplash::Awake() {
    UIView::Awake();
    appVersion = std::make_shared<AppVersion>();
    // With the check already finished no request is made, and OnAppVersionFinished returns at
    // once.
    if (AppVersion::appCheckHasFinished()) {
        OnAppVersionFinished(appVersion.get());
        return;
    }
    // The callback looks the view up through the Ref when the answer arrives, instead of using a
    // captured this.
    engine::Ref<UIGameSplash> self(this);
    appVersion->callbackFinished = [self](AppVersion* app) {
        if (UIGameSplash* s = self.get()) s->OnAppVersionFinished(app);
    };
    appVersion->StartParseVersion();
}

void UIGameSplash::Start() {
    UIView::Start();
    Common::HostStartUpFinish();
    if (UIImage* img = imageAge.get()) img->set_imageKey("Age8");
    // Outside the editor both labels start hidden until OnAppVersionFinished shows them.
    Show(textRuanZhuOwner, Platform2::isEditor);
    Show(textRuanZhuNumber, Platform2::isEditor);
    Invoke("InitText", 0.1f);
    Invoke("GotoGame", kGotoGameDelay);
}

void UIGameSplash::OnDestroy() {
    if (appVersion) {
        appVersion->callbackFinished = nullptr;
        if (appVersion->appVersionBase) appVersion->appVersionBase->callbackFinished = nullptr;
    }
    UIView::OnDestroy();
}

void UIGameSplash::LayOut() { UIView::LayOut(); }

void UIGameSplash::InitText() {
    SetText(textTitle, kTitle);
    SetText(textMsg0, kMsg0);
    SetText(textMsg1, kMsg1);
    SetText(textMsg2, kMsg2);
    SetText(textMsg3, kMsg3);
    // Filled even while hidden, so showing the labels later needs no further text work.
    SetText(textRuanZhuOwner, "著作权人:" + Config::main().ruanZhuOwner());
    SetText(textRuanZhuNumber, "软著登记号:" + Config::main().ruanZhuNumber());
    for (auto* t : {&textTitle, &textMsg0, &textMsg1, &textMsg2, &textMsg3}) Show(*t, true);
    LayOut();
    OnUIDidFinish(0);
}

void UIGameSplash::OnAppVersionFinished(AppVersion*) {
    // A finished check leaves the labels as Start set them; one that has not finished shows them.
    if (AppVersion::appCheckHasFinished()) return;
    Show(textRuanZhuOwner, true);
    Show(textRuanZhuNumber, true);
    LayOut();
}

void UIGameSplash::GotoGame() { GameSplashViewController::main().GotoGame(); }

void UIGameSplash::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("textTitle", textTitle);
    v("textMsg0", textMsg0);
    v("textMsg1", textMsg1);
    v("textMsg2", textMsg2);
    v("textMsg3", textMsg3);
    v("textRuanZhuOwner", textRuanZhuOwner);
    v("textRuanZhuNumber", textRuanZhuNumber);
    v("imageAge", imageAge);
}
