/*
 * A controller made on first use and then kept, whose ViewDidLoad turns the loaded template into
 * the live view held in ui.
 */
#include "screens/cloudres/CloudResViewController.h"

#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "foundation/PrefabCache.h"
#include "screens/cloudres/UICloudResController.h"
#include "uikit/controller/NaviViewController.h"

CloudResViewController& CloudResViewController::main() {
    static CloudResViewController* instance = [] {
        auto* c = new CloudResViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

CloudResViewController::CloudResViewController() : UIViewController("CloudResViewController") {}

void CloudResViewController::Init() { uiPrefab = PrefabCache::main().Load(kTemplate); }

void CloudResViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
}

void CloudResViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    // A load that failed in main() gets a second try here. If the template is still null, no view
    // is made and ui keeps its former value.
    if (!uiPrefab) Init();
    if (!uiPrefab) {
        engine::Log::Error(std::string("CloudResViewController: no template ") + kTemplate);
        return;
    }
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UICloudResController*>(v);
}
