/*
 * Keeps one place list controller for the whole run and turns its template into a view. Init picks
 * the template once, ViewDidLoad builds the view from it, and LayOutView then works on that view.
 */
#include "screens/level/PlaceViewController.h"

#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "foundation/Config.h"
#include "foundation/PrefabCache.h"
#include "screens/level/UIPlaceBase.h"
#include "uikit/controller/NaviViewController.h"

PlaceViewController& PlaceViewController::main() {
    static PlaceViewController* instance = [] {
        auto* c = new PlaceViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

PlaceViewController::PlaceViewController() : UIViewController("PlaceViewController") {}

void PlaceViewController::Init() {
    name = "UIPlace" + Config::main().appKeyType();
    // The app type is part of the name, so a type "Abc" tries UIPlaceAbc before the common
    // template.
    uiPrefab = PrefabCache::main().Load(kDirAppCommon + name);
    if (!uiPrefab) uiPrefab = PrefabCache::main().Load(kTemplate);
    if (!uiPrefab) engine::Log::Error(std::string("PlaceViewController: no template ") + kTemplate);
}

void PlaceViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
}

void PlaceViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    if (!uiPrefab) return;
    // A root view that is not a UIPlaceBase leaves ui null, and layout and preloading then do
    // nothing.
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UIPlaceBase*>(v);
}

void PlaceViewController::LayOutView() {
    UIViewController::LayOutView();
    UIPlaceBase* v = ui.get();
    if (!uiPrefab || !v) return;
    // The template's rect goes on first, so LayOut starts from it.
    ClonePrefabRectTransform(*uiPrefab, v->gameObject());
    v->LayOut();
}

void PlaceViewController::PreLoadDataForWeb() {
    if (UIPlaceBase* v = ui.get()) v->PreLoadDataForWeb();
}
