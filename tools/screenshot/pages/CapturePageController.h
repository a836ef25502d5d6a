#pragma once
// The controllers of the capture pages share one shape: a singleton whose
// Init loads the page template by key, whose view is made from it (hiding the
// navigation bar first when asked) and laid out with the screen.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "foundation/PrefabCache.h"
#include "tools/screenshot/pages/CapturePageUtil.h"
#include "uikit/controller/NaviViewController.h"

template <class Base, class View>
class CapturePageController : public Base, public capture::ShotTarget {
public:
    CapturePageController(std::string className, bool hideNaviBar)
        : Base(std::move(className)), hideNaviBar_(hideNaviBar) {}

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<View> ui;

    virtual std::string GetPrefabName() const = 0;
    void Init() { uiPrefab = PrefabCache::main().LoadByKey(GetPrefabName()); }

    void ViewDidLoad() override {
        Base::ViewDidLoad();
        CreateUI();
    }
    void CreateUI() {
        if (hideNaviBar_ && this->naviController) this->naviController->HideNavibar(true);
        if (!uiPrefab) Init();
        if (UIView* v = this->CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<View*>(v);
        if (!ui) engine::Log::Error(this->className() + ": no page template of key " + GetPrefabName());
    }
    void LayOutView() override {
        Base::LayOutView();
        if (View* v = ui.get()) v->LayOut();
    }

private:
    bool hideNaviBar_;
};
