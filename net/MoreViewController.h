#pragma once
// The popup of the maker's other apps, opened by the more-apps buttons of the
// home and its bars. Its view is made from the template each time it shows.
#include <memory>

#include "engine/core/Object.h"
#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class UIMoreAppController;

class MoreViewController : public PopViewController {
public:
    static constexpr const char* kPrefab = "Prefab/MoreApp/UIMoreAppController";

    static MoreViewController& main();

    MoreViewController();
    void Init();

    std::shared_ptr<engine::Template> uiMoreAppPrefab;
    engine::Ref<UIMoreAppController> uiMoreApp;
    // How many times the popup was shown this run.
    int showCount = 0;

    void Show(UIViewController* over, IPopViewControllerDelegate* dele);
    // The popup is on screen.
    bool isShown() const;
    void ViewDidLoad() override;
    void CreateUI();
};
