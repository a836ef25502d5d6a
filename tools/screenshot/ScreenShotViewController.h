#pragma once
// The root of the store screenshot tool: a navigation controller whose
// pages are the app's screens and the capture pages, with the tool's own view
// (UIScreenShotController) over them. Making it turns the store-review flag
// back on, so the captures show the app as a reviewer sees it, and switches
// off the rating prompt and the banner.
#include <memory>

#include "uikit/controller/NaviViewController.h"

namespace engine {
class Template;
}
class UIScreenShotController;

class ScreenShotViewController : public NaviViewController {
public:
    static constexpr const char* kPrefab = "Prefab/ScreenShot/UIScreenShotController";
    static ScreenShotViewController& main();

    ScreenShotViewController() : NaviViewController("ScreenShotViewController") {}
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIScreenShotController> ui;

    void ViewDidLoad() override;
    void LayOutView() override;
    void CreateUI();
};
