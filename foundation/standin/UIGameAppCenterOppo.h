#pragma once
// The oppo channel's game-centre button of the game screens. Until the
// promotion views land it is a bare view whose click opens the channel's game
// centre on "oppo" and does nothing elsewhere.
#include "foundation/Config.h"
#include "platform/gamecenter/GameCenterSDKCommon.h"
#include "uikit/view/UIView.h"

class UIGameAppCenterOppo : public UIView {
    ENGINE_COMPONENT(UIGameAppCenterOppo)
public:
    void OnClickBtnAppCenterOppo() {
        if (Config::main().channel() == "oppo") if (GameCenterSDKCommon* gc = GameCenterSDKCommon::main()) gc->ShowMoreGame();
    }
};
