/*
 * Lets the player retry a failed game-centre login. The click only sends the request: the popup
 * stays open until GameCenterSDKCommon receives the success message and closes it through `main`.
 */
#include "platform/gamecenter/UIGameCenterSDKLogin.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "platform/gamecenter/GameCenterSDK.h"

ENGINE_REGISTER_COMPONENT(UIGameCenterSDKLogin);

namespace {
engine::Ref<UIGameCenterSDKLogin>& Slot() {
    static engine::Ref<UIGameCenterSDKLogin> s;
    return s;
}
}  // namespace

UIGameCenterSDKLogin* UIGameCenterSDKLogin::main() { return Slot().get(); }

UIGameCenterSDKLogin::UIGameCenterSDKLogin() {
    RegisterMethod("OnClickBtnLogin", [this] { OnClickBtnLogin(); });
}

void UIGameCenterSDKLogin::Awake() {
    UIViewPop::Awake();
    // Unconditional, so a newer popup takes over from one that is still open.
    Slot() = this;
    LayOut();
}

void UIGameCenterSDKLogin::Start() {
    UIViewPop::Start();
    LayOut();
}

void UIGameCenterSDKLogin::OnDestroy() {
    // When an older popup goes after a newer one woke, the newer one stays `main`.
    if (Slot().get() == this) Slot() = nullptr;
    UIViewPop::OnDestroy();
}

void UIGameCenterSDKLogin::OnClickBtnLogin() { Vantor::Game::GameCenterSDK::OnLogin(); }

void UIGameCenterSDKLogin::VisitFields(engine::FieldVisitor& v) {
    UIViewPop::VisitFields(v);
    v("btnRestart", btnRestart);
}
