/*
 * Keeps one shop popup controller for the whole run and builds its view from a template when the
 * controller's view loads. The template is normally loaded on first use of main(), and CreateUI
 * tries again if that load gave nothing.
 */
#include "screens/shop/ShopViewController.h"

#include "engine/core/Log.h"
#include "foundation/PrefabCache.h"
#include "screens/shop/UIShop.h"

ShopViewController& ShopViewController::main() {
    // The instance is made on the first call and is not deleted here, so references to it stay
    // valid.
    static ShopViewController* instance = [] {
        auto* c = new ShopViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

ShopViewController::ShopViewController() : PopViewController("ShopViewController") {}

void ShopViewController::Init() { uiPrefab = PrefabCache::main().Load(kPrefab); }

void ShopViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void ShopViewController::CreateUI() {
    if (!uiPrefab) Init();
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UIShop*>(v);
    // This also catches a template that loads but whose view is not a UIShop.
    if (!ui) engine::Log::Error("ShopViewController no UIShop template at " + std::string(kPrefab));
}
