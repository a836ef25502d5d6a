#pragma once
// The share popup: shows the share-target picker ("Prefab/Share/UIShare")
// and hands the picked target to callBackClick, set by the opener before
// Show. Closing without a pick calls nothing.
#include <memory>

#include "screens/pickers/UIShare.h"
#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class ShareViewController : public PopViewController {
public:
    static constexpr const char* kPrefab = "Prefab/Share/UIShare";

    static ShareViewController& main();

    ShareViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIShare> ui;
    OnUIShareDidClickDelegate callBackClick;

    // Over the given controller's root, else over the scene root's root
    // controller.
    void Show(UIViewController* controller = nullptr, IPopViewControllerDelegate* dele = nullptr) {
        PopViewController::Show(controller, dele);
    }
    void ViewDidLoad() override;
    void CreateUI();
    void OnUIShareDidClick(ItemInfo* item);
};
