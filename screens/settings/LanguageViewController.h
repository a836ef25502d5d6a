#pragma once
// A popup controller around the language picker's template. No screen opens
// it: settings opens the picker through the popup stack.
#include <memory>

#include "uikit/popup/PopViewController.h"

namespace engine {
class Template;
}

class UILanguage;

class LanguageViewController : public PopViewController {
public:
    static constexpr const char* kPrefab = "Prefab/Setting/UILanguage";
    static LanguageViewController& main();

    LanguageViewController();
    void Init();

    std::shared_ptr<engine::Template> uiPrefab;
    engine::Ref<UILanguage> ui;

    void ViewDidLoad() override;
    void CreateUI();
};
