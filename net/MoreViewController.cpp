/*
 * Shows the more-apps popup from one shared controller that main() creates on first use and keeps
 * for the rest of the run. Init loads the template, and ViewDidLoad builds the view from it.
 */
#include "net/MoreViewController.h"

#include "engine/core/Log.h"
#include "foundation/PrefabCache.h"
#include "net/UIMoreAppController.h"

MoreViewController& MoreViewController::main() {
    static MoreViewController* instance = [] {
        auto* c = new MoreViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

MoreViewController::MoreViewController() : PopViewController("MoreViewController") {}

void MoreViewController::Init() { uiMoreAppPrefab = PrefabCache::main().Load(kPrefab); }

void MoreViewController::Show(UIViewController* over, IPopViewControllerDelegate* dele) {
    ++showCount;
    PopViewController::Show(over, dele);
}

bool MoreViewController::isShown() const {
    // A view object that exists but is inactive, itself or through a parent, does not count as
    // shown.
    engine::GameObject* obj = objController.get();
    return obj && obj->activeInHierarchy();
}

void MoreViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void MoreViewController::CreateUI() {
    if (!uiMoreAppPrefab) Init();
    // Cleared first, so a failed creation leaves null rather than the previous view.
    uiMoreApp = nullptr;
    if (UIView* v = CreateViewFromTemplate(uiMoreAppPrefab.get())) uiMoreApp = dynamic_cast<UIMoreAppController*>(v);
    if (!uiMoreApp) engine::Log::Error(std::string("MoreViewController no UIMoreAppController template at ") + kPrefab);
}
