/*
 * Makes tab items from a template loaded in Awake and relays their clicks. AddItem creates an
 * item, fills it from the tab's info and appends it; a click goes from the item through this bar
 * to callbackClick, which decides what gets selected. The selected look comes back separately
 * through SelectItem.
 */
#include "uikit/controller/UITabBar.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PrefabCache.h"
#include "uikit/controller/TabBarItemInfo.h"
#include "uikit/controller/UITabBarItem.h"
#include "uikit/view/UIVantor.h"

ENGINE_REGISTER_COMPONENT(UITabBar);

void UITabBar::Awake() {
    UIView::Awake();
    uiTabBarItemPrefab = PrefabCache::main().Load("App/Prefab/TabBar/UITabBarItem");
    if (!uiTabBarItemPrefab) uiTabBarItemPrefab = PrefabCache::main().Load("Prefab/TabBar/UITabBarItem");
    if (!uiTabBarItemPrefab) engine::Log::Warning("UITabBar: no tab item template");
}

UITabBarItem* UITabBar::CreateTabItem() {
    // Without a template no item is made, and AddItem then leaves the list unchanged.
    if (!uiTabBarItemPrefab) return nullptr;
    engine::GameObject* go = uiTabBarItemPrefab->Instantiate(gameObject());
    auto* item = go ? go->GetComponent<UITabBarItem>() : nullptr;
    if (!item) {
        // An instance lacking the item component is of no use, so it is removed rather than left
        // under the bar.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    item->callbackClick = [this](UITabBarItem* it) { OnUITabBarItemClick(it); };
    UIVantor::ClonePrefabRectTransform(*uiTabBarItemPrefab, go);
    return item;
}

void UITabBar::AddItem(const TabBarItemInfo& info, int idx) {
    UITabBarItem* item = CreateTabItem();
    if (!item) return;
    uiTabBarItem = item;
    // A click reports this index while SelectItem looks up by list position, so callers must add
    // tabs in order: 0 first, then 1, then 2.
    item->index = idx;
    item->UpdateItem(info);
    listItem.emplace_back(item);
}

void UITabBar::OnUITabBarItemClick(UITabBarItem* item) {
    if (callbackClick) callbackClick(this, item);
}

void UITabBar::SelectItem(int idx, bool isSel) {
    if (idx < 0 || idx >= static_cast<int>(listItem.size())) return;
    // The item may have been destroyed since it was added, which leaves its reference null.
    if (UITabBarItem* item = listItem[idx].get()) item->SelectItem(isSel);
}

float UITabBar::GetBarHeight() const {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    return rt ? rt->size().y : 0;
}

void UITabBar::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
}
