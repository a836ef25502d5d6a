#pragma once
// The cloud-resource download screen: loads its view template
// "Prefab/CloudRes/UICloudResController" once and builds the view each time
// its root is made.
#include <memory>

#include "uikit/controller/UIViewController.h"

namespace engine {
class Template;
}

class UICloudResController;

class CloudResViewController : public UIViewController {
public:
    static constexpr const char* kTemplate = "Prefab/CloudRes/UICloudResController";
    static CloudResViewController& main();

    CloudResViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UICloudResController> ui;

    void ViewDidLoad() override;
    void CreateUI();
};
