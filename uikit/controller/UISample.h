#pragma once
// The view of the screen template: reports itself up one second after its
// first frame.
#include "uikit/view/UIView.h"

class UISample : public UIView {
    ENGINE_COMPONENT(UISample)
public:
    void Start() override;
    void LoadPrefab() {}
};
