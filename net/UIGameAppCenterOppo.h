#pragma once
// The oppo channel's game-centre button of the game screens: a click opens
// the channel's game centre on "oppo" and does nothing elsewhere.
#include "uikit/view/UIView.h"

class UIGameAppCenterOppo : public UIView {
    ENGINE_COMPONENT(UIGameAppCenterOppo)
public:
    UIGameAppCenterOppo();
    void OnClickBtnAppCenterOppo();
};
