/*
 * Holds the language picker's template in one shared controller and builds a new picker from it
 * whenever the popup's view loads. If the template is absent at that point, CreateUI tries to load
 * it again.
 */
#include "screens/settings/LanguageViewController.h"

#include "foundation/PrefabCache.h"
#include "screens/settings/UILanguage.h"

LanguageViewController& LanguageViewController::main() {
    static LanguageViewController* instance = [] {
        auto* c = new LanguageViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

LanguageViewController::LanguageViewController() : PopViewController("LanguageViewController") {}

void LanguageViewController::Init() { uiPrefab = PrefabCache::main().Load(kPrefab); }

void LanguageViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void LanguageViewController::CreateUI() {
    if (!uiPrefab) Init();
    // Cleared first, so that a failed build leaves ui empty instead of pointing at the picker of
    // an earlier opening.
    ui = nullptr;
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UILanguage*>(v);
}
