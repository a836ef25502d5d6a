/*
 * Offers one shared controller that loads its view template by key and instantiates it under its
 * root each time ViewDidLoad runs.
 */
#include "uikit/controller/SampleViewController.h"

#include "engine/serial/Template.h"
#include "foundation/PrefabCache.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/controller/UISample.h"

SampleViewController& SampleViewController::main() {
    // Built on the first call and never deleted; Init runs before the pointer is handed out.
    static SampleViewController* instance = [] {
        auto* c = new SampleViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

SampleViewController::SampleViewController() : UIViewController("SampleViewController") {}

void SampleViewController::Init() { uiPrefab = PrefabCache::main().LoadByKey("UISample"); }

void SampleViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
}

void SampleViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    // Covers an instance made without main() and tries again after a load that gave nothing.
    if (!uiPrefab) Init();
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UISample*>(v);
}
