#pragma once
// The side bar that game views and the host object put up. Until the home
// bars land it is a bare view: `main` is the bar that woke last (a weak
// handle: it reads null once that bar has gone), SetLayoutLeft records that it is pinned
// left, and OnRecordVideoFinish counts the recordings it was told of.
#include "uikit/view/UIView.h"

class UIHomeSideBarVantorSDK : public UIView {
    ENGINE_COMPONENT(UIHomeSideBarVantorSDK)
public:
    static inline engine::Ref<UIHomeSideBarVantorSDK> main;

    bool isLayoutLeft = false;
    int recordFinishCount = 0;

    void Awake() override { main = this; }
    void SetLayoutLeft() { isLayoutLeft = true; }
    // Shows the bar's Share button (there is none yet).
    void OnRecordVideoFinish() { ++recordFinishCount; }
};
