#pragma once
// The home page the store screenshot tool captures. Until the home screen
// lands, the page is a plain titled screen (sky background, "Home") that
// reports ready 1 s after it is built, as the real screens do.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/view/UIView.h"

class ShotScreenStandIn : public UIViewController {
public:
    ShotScreenStandIn(std::string className, std::string caption)
        : UIViewController(std::move(className)), caption_(std::move(caption)) {}

    static ShotScreenStandIn& home() {
        static ShotScreenStandIn c("HomeViewController", "Home");
        return c;
    }

    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        engine::GameObject* root = objController.get();
        if (!root) return;
        engine::GameObject* go = engine::GameObject::Create("View", root);
        FillParent(engine::RectTransform::Of(go));
        go->AddComponent<engine::Image>()->color = {0.56f, 0.83f, 1, 1};
        auto* v = go->AddComponent<UIView>();
        v->set_controller(this);
        view = v;
        engine::GameObject* label = engine::GameObject::Create("Title", go);
        FillParent(engine::RectTransform::Of(label));
        auto* t = label->AddComponent<engine::Text>();
        t->font = "WenQuanYi Micro Hei";
        t->fontSize = 120;
        t->alignment = engine::TextAnchor::MiddleCenter;
        t->color = {0.35f, 0.23f, 0.12f, 1};
        t->text = caption_;
        v->OnUIDidFinish(1);
    }

private:
    std::string caption_;
};
