#pragma once
// The screen template new screens copy: loads its view template by the key
// "UISample" once and builds the view each time its root is made.
#include <memory>

#include "uikit/controller/UIViewController.h"

namespace engine {
class Template;
}

class UISample;

class SampleViewController : public UIViewController {
public:
    static SampleViewController& main();

    SampleViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UISample> ui;

    void ViewDidLoad() override;
    void CreateUI();
};
