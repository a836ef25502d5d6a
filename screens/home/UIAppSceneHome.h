#pragma once
// The home of a scene built with its own scene data (multi-scene mode): the
// host side bar, loaded once by template key, and Play into build scene 2.
// UIAppCheckFinish is a view that shows only once the store review has ended.
#include "uikit/view/UIView.h"

class UIHomeSideBarVantorSDK;

class UIAppSceneHome : public UIView {
    ENGINE_COMPONENT(UIAppSceneHome)
public:
    static constexpr const char* kKeySideBar = "UIHomeSideBarVantorSDK";
    static constexpr int kPlayScene = 2;

    UIAppSceneHome();
    engine::Ref<UIHomeSideBarVantorSDK> uiHomeSideBar;

    void Awake() override;
    void Start() override;
    void LoadSideBar();
    void OnClickBtnPlay();
    void VisitFields(engine::FieldVisitor& v) override;
};

class UIAppCheckFinish : public UIView {
    ENGINE_COMPONENT(UIAppCheckFinish)
public:
    void Awake() override;
    // Lays out and hides; shows again at once when the review has ended.
    void Start() override;
};
