#pragma once
// The coin shop's popup controller ("Prefab/Shop/UIShop"). Nothing in the
// app opens it; a home or game screen may.
#include <memory>

#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class UIShop;

class ShopViewController : public PopViewController {
public:
    static constexpr const char* kPrefab = "Prefab/Shop/UIShop";

    static ShopViewController& main();

    ShopViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIShop> ui;

    void Show(UIViewController* controller = nullptr, IPopViewControllerDelegate* dele = nullptr) {
        PopViewController::Show(controller, dele);
    }
    void ViewDidLoad() override;
    void CreateUI();
};
