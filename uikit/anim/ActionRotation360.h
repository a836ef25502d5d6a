#pragma once
// Turns its object about z to percentage x 360 degrees.
#include "uikit/anim/ActionBase.h"

class ActionRotation360 : public ActionBase {
    ENGINE_COMPONENT(ActionRotation360)
public:
    void InitAction() override;
    void UpdateAction() override;
};
