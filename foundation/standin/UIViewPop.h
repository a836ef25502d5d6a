#pragma once
// A popup view. Until the popup stack lands it only closes by destroying its
// object.
#include "engine/core/Engine.h"
#include "uikit/view/UIView.h"

class UIViewPop : public UIView {
    ENGINE_COMPONENT(UIViewPop)
public:
    virtual void DoClose() { engine::Destroy(gameObject()); }
};
