#pragma once
// The consent page's controller: the root screen after the splash, or a
// popup from the settings list (DataPrivacy::isShowInSetting).
#include <memory>

#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class UIPrivacy;

class PrivacyViewController : public PopViewController {
public:
    static PrivacyViewController& main();

    PrivacyViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UIPrivacy> ui;

    void ViewDidLoad() override;
    void CreateUI();
};
