#pragma once
// A screen controller: a plain object with a root object under the main
// canvas and the view on it. Until the controllers land, SetViewParent makes
// an empty root object named after the controller, and the layout, language
// and canvas-size calls reach its view only. `callbackUIFinish` is called
// when the screen's view reports it is up (UIView::OnUIDidFinish).
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/view/UIView.h"

class UIViewController {
public:
    explicit UIViewController(std::string name = "UIViewController") : name_(std::move(name)) {}
    virtual ~UIViewController() = default;

    engine::Ref<engine::GameObject> objController;
    engine::Ref<UIView> view;
    engine::Vec2 sizeCanvas{0, 0};
    std::function<void()> callbackUIFinish;

    virtual void SetViewParent(engine::GameObject* parent) {
        objController = engine::GameObject::Create(name_, parent);
        ViewDidLoad();
    }
    virtual void ViewDidLoad() {}
    void DestroyObjController() {
        if (auto* go = objController.get()) engine::Destroy(go);
        objController = nullptr;
    }
    virtual void UpdateCanvasSize(engine::Vec2 size) { sizeCanvas = size; }
    virtual void LayOutView() {
        if (UIView* v = view.get()) v->LayOut();
    }
    virtual void UpdateLanguage() {
        if (UIView* v = view.get()) v->UpdateLanguage();
    }

private:
    std::string name_;
};
