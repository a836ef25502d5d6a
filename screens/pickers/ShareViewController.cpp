/*
 * Shows the share-target picker as a popup and relays the picked target. The template is held by
 * the one shared controller, while the picker itself is built anew on each ViewDidLoad. A pick
 * travels from the picker through OnUIShareDidClick to callBackClick, and is dropped there when
 * none is set.
 */
#include "screens/pickers/ShareViewController.h"

#include "engine/core/Log.h"
#include "foundation/PrefabCache.h"

ShareViewController& ShareViewController::main() {
    static ShareViewController* instance = [] {
        auto* c = new ShareViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

ShareViewController::ShareViewController() : PopViewController("ShareViewController") {}

void ShareViewController::Init() { uiPrefab = PrefabCache::main().Load(kPrefab); }

void ShareViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void ShareViewController::CreateUI() {
    if (!uiPrefab) Init();
    if (UIView* v = CreateViewFromTemplate(uiPrefab.get())) ui = dynamic_cast<UIShare*>(v);
    UIShare* picker = ui.get();
    if (!picker) {
        engine::Log::Error("ShareViewController no UIShare template at " + std::string(kPrefab));
        return;
    }
    // This makes the picker's own callback non-empty, so UIShare leaves the sharing to the opener.
    picker->callBackClick = [this](ItemInfo* item) { OnUIShareDidClick(item); };
}

void ShareViewController::OnUIShareDidClick(ItemInfo* item) {
    if (callBackClick) callBackClick(item);
}
