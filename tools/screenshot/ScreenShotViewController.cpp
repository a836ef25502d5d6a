/*
 * Prepares the app for captures once, on the first call of main(), then builds the tool's view
 * from its template when the controller loads. The template is kept because each layout applies
 * its rect transform to the view again.
 */
#include "tools/screenshot/ScreenShotViewController.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Template.h"
#include "foundation/AppCommon.h"
#include "foundation/PrefabCache.h"
#include "net/AppVersion.h"
#include "platform/ads/AdKitCommon.h"
#include "tools/screenshot/UIScreenShotController.h"

ScreenShotViewController& ScreenShotViewController::main() {
    static ScreenShotViewController* instance = [] {
        auto* c = new ScreenShotViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

void ScreenShotViewController::Init() {
    engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 0);
    engine::Preferences::Save();
    AppCommon::USER_COMMENT_DAY_STEP = 100000;
    AdKitCommon::main().enableBanner = false;
    uiPrefab = PrefabCache::main().Load(kPrefab);
}

void ScreenShotViewController::ViewDidLoad() {
    NaviViewController::ViewDidLoad();
    CreateUI();
    HideNavibar(true);
}

void ScreenShotViewController::CreateUI() {
    engine::GameObject* root = objController.get();
    // Without a template or a root object ui stays empty, and LayOutView then skips the tool view.
    if (!uiPrefab || !root) {
        engine::Log::Error(std::string("ScreenShotViewController: no tool view template ") + kPrefab);
        return;
    }
    engine::GameObject* go = uiPrefab->Instantiate(root);
    auto* v = go ? go->GetComponent<UIScreenShotController>() : nullptr;
    if (!v) {
        engine::Log::Error("ScreenShotViewController: the template has no UIScreenShotController");
        return;
    }
    // The tool view pushes and pops its pages through this controller, so the link is needed
    // before its first page can go up.
    v->set_controller(this);
    ui = v;
    ClonePrefabRectTransform(*uiPrefab, go);
}

void ScreenShotViewController::LayOutView() {
    NaviViewController::LayOutView();
    engine::Log::Debug("ScreenShotViewController LayOutView");
    if (UIScreenShotController* v = ui.get())
        if (uiPrefab) ClonePrefabRectTransform(*uiPrefab, v->gameObject());
}
