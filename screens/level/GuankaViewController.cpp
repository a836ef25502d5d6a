/*
 * Loads the level grid's template once and builds the view from it whenever the screen loads. The
 * view gets its place from indexPlace, so callers set that before the screen is shown. Later
 * layout and preload calls are passed on to the view and do nothing while there is none.
 */
#include "screens/level/GuankaViewController.h"

#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "foundation/Config.h"
#include "foundation/PrefabCache.h"
#include "screens/level/UIGuankaBase.h"
#include "uikit/controller/NaviViewController.h"

GuankaViewController& GuankaViewController::main() {
    static GuankaViewController* instance = [] {
        auto* c = new GuankaViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

GuankaViewController::GuankaViewController() : UIViewController("GuankaViewController") {}

void GuankaViewController::Init() {
    std::string appType = Config::main().appKeyType();
    // An app type of "X" gives "AppCommon/Prefab/Guanka/UIGuankaX".
    uiGuankaPrefab = PrefabCache::main().Load(kDirAppCommon + ("UIGuanka" + appType));
    if (!uiGuankaPrefab) uiGuankaPrefab = PrefabCache::main().Load(kTemplate);
    if (!uiGuankaPrefab) engine::Log::Error(std::string("GuankaViewController: no template ") + kTemplate);
}

void GuankaViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
}

void GuankaViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    if (!uiGuankaPrefab) return;
    UIView* v = CreateViewFromTemplate(uiGuankaPrefab.get());
    auto* g = dynamic_cast<UIGuankaBase*>(v);
    // A template whose view is not a UIGuankaBase leaves this null.
    uiGuanka = g;
    // Set after the view is created, so code that runs during creation cannot rely on it.
    if (g) g->indexPlace = indexPlace;
}

void GuankaViewController::LayOutView() {
    UIViewController::LayOutView();
    if (UIGuankaBase* v = uiGuanka.get()) v->LayOut();
}

void GuankaViewController::PreLoadDataForWeb() {
    if (UIGuankaBase* v = uiGuanka.get()) v->PreLoadDataForWeb();
}
