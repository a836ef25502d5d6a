/*
 * Registers its click handler by name, then passes a click to the game-centre SDK object only when
 * the channel is exactly "oppo" and that object exists.
 */
#include "net/UIGameAppCenterOppo.h"

#include "engine/serial/ComponentRegistry.h"
#include "foundation/Config.h"
#include "platform/gamecenter/GameCenterSDKCommon.h"

ENGINE_REGISTER_COMPONENT(UIGameAppCenterOppo);

UIGameAppCenterOppo::UIGameAppCenterOppo() {
    RegisterMethod("OnClickBtnAppCenterOppo", [this] { OnClickBtnAppCenterOppo(); });
}

void UIGameAppCenterOppo::OnClickBtnAppCenterOppo() {
    if (Config::main().channel() != "oppo") return;
    if (GameCenterSDKCommon* gc = GameCenterSDKCommon::main()) gc->ShowMoreGame();
}
