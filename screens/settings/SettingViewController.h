#pragma once
// The settings screen's popup controller. Callers show it as a popup, the
// home with itself as the close delegate; the view is rebuilt each time it
// opens.
#include <memory>

#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class UISettingControllerBase;

class SettingViewController : public PopViewController {
public:
    static constexpr const char* kPrefabApp = "App/Prefab/Setting/UISettingController";
    static constexpr const char* kPrefab = "Prefab/Setting/UISettingController";

    static SettingViewController& main();

    SettingViewController();
    void Init();

    std::shared_ptr<engine::Template> uiSettingPrefab;
    engine::Ref<UISettingControllerBase> uiSetting;

    void ViewDidLoad() override;
    void CreateUI();
};
