/*
 * Builds the settings view inside a popup. One shared controller keeps the template, and each
 * ViewDidLoad makes a new view from it, after hiding the navigation bar if there is a navigation
 * controller.
 */
#include "screens/settings/SettingViewController.h"

#include "engine/core/Log.h"
#include "foundation/PrefabCache.h"
#include "screens/settings/UISettingControllerBase.h"
#include "uikit/controller/NaviViewController.h"

SettingViewController& SettingViewController::main() {
    static SettingViewController* instance = [] {
        auto* c = new SettingViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

SettingViewController::SettingViewController() : PopViewController("SettingViewController") {}

void SettingViewController::Init() {
    uiSettingPrefab = PrefabCache::main().Load(kPrefabApp);
    // The app's own template takes precedence; the common one is loaded only when that is missing.
    if (!uiSettingPrefab) uiSettingPrefab = PrefabCache::main().Load(kPrefab);
}

void SettingViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void SettingViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    if (!uiSettingPrefab) Init();
    // Dropping the earlier view first makes the check below reflect this build alone: it reports
    // both a view that was not created and one of another type.
    uiSetting = nullptr;
    if (UIView* v = CreateViewFromTemplate(uiSettingPrefab.get())) uiSetting = dynamic_cast<UISettingControllerBase*>(v);
    if (!uiSetting) engine::Log::Error(std::string("SettingViewController no settings template at ") + kPrefab);
}
