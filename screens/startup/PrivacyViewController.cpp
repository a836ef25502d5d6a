/*
 * Loads the consent page's prefab on first use of main() and turns it into a view in ViewDidLoad;
 * the page's buttons close this same shared instance when it was opened from settings.
 */
#include "screens/startup/PrivacyViewController.h"

#include "engine/core/Log.h"
#include "foundation/PrefabCache.h"
#include "screens/startup/UIPrivacy.h"
#include "uikit/controller/NaviViewController.h"

PrivacyViewController& PrivacyViewController::main() {
    static PrivacyViewController* instance = [] {
        auto* c = new PrivacyViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

PrivacyViewController::PrivacyViewController() : PopViewController("PrivacyViewController") {}

void PrivacyViewController::Init() { uiPrefab = PrefabCache::main().LoadByKey("UIPrivacy"); }

void PrivacyViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void PrivacyViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    // A prefab that was not there when main() ran gets a second try.
    if (!uiPrefab) Init();
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UIPrivacy*>(v);
    if (!ui) engine::Log::Error("PrivacyViewController no UIPrivacy template");
}
