/*
 * Switches between screens with a tab bar, keeping a root object for the selected tab only.
 * listItem is the lasting record of the tabs: the bar's items are made from it, so tabs may be
 * added or selected before the bar exists. A click comes from the bar with its item, whose index
 * leads to SelectItem, and that destroys the old screen's root before building the new one.
 * selectIndex and rootController both describe the current tab and change together there.
 */
#include "uikit/controller/TabBarViewController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "engine/ui/Image.h"
#include "foundation/PrefabCache.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/controller/UITabBar.h"
#include "uikit/controller/UITabBarItem.h"

using engine::GameObject;

TabBarViewController::TabBarViewController(std::string className) : UIViewController(std::move(className)) {}

void TabBarViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateTabBar();
}

void TabBarViewController::CreateTabBar() {
    GameObject* root = objController.get();
    if (!root) return;
    objContent = CreateContentHolder(root);
    auto tpl = PrefabCache::main().Load("Prefab/TabBar/UITabBar");
    if (!tpl) {
        engine::Log::Warning("TabBarViewController: no tab bar template");
        return;
    }
    GameObject* go = tpl->Instantiate(root);
    auto* bar = go ? go->GetComponent<UITabBar>() : nullptr;
    if (!bar) {
        if (go) engine::Destroy(go);
        return;
    }
    uiTabBar = bar;
    bar->callbackClick = [this](UITabBar* b, UITabBarItem* item) { OnUITabBarClick(b, item); };
    ClonePrefabRectTransform(*tpl, go);
    // A root rebuilt after it went keeps its tabs and their selection.
    for (size_t i = 0; i < listItem.size(); ++i) bar->AddItem(listItem[i], static_cast<int>(i));
    int sel = selectIndex;
    // SelectItem ignores the index already selected, so the old one is cleared first. With tab 2
    // selected, sel keeps 2, selectIndex becomes -1, and SelectItem(2) then runs in full and
    // builds that screen in the new holder.
    selectIndex = -1;
    rootController = nullptr;
    if (sel >= 0) SelectItem(sel);
}

void TabBarViewController::AddItem(const TabBarItemInfo& info) {
    listItem.push_back(info);
    // The index is the position just filled, so the third tab gets 2. Without a bar the tab waits
    // in listItem for CreateTabBar.
    if (UITabBar* bar = uiTabBar.get()) bar->AddItem(info, static_cast<int>(listItem.size()) - 1);
}

// Returns null for an index out of range, including the -1 that means no selection. The pointer
// leads into listItem, so a later AddItem may invalidate it.
const TabBarItemInfo* TabBarViewController::GetItem(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(listItem.size())) return nullptr;
    return &listItem[idx];
}

void TabBarViewController::SelectItem(int idx) {
    if (idx == selectIndex) {
        engine::Log::Debug("tabbar click the same item selectIndex=" + std::to_string(idx));
        return;
    }
    const TabBarItemInfo* info = GetItem(idx);
    if (!info) {
        engine::Log::Debug("SelectItem null,idx=" + std::to_string(idx));
        return;
    }
    // Tells each item, not just the new one, so that the previous tab loses its selected colour.
    if (UITabBar* bar = uiTabBar.get())
        for (int i = 0; i < static_cast<int>(listItem.size()); ++i) bar->SelectItem(i, i == idx);
    // Must run before selectIndex changes, because it finds the screen to destroy through the old
    // index.
    DestroyController();
    selectIndex = idx;
    rootController = info->controller;
    // With no content holder the choice is only recorded, and CreateTabBar builds the screen
    // later.
    if (rootController && objContent.get()) rootController->SetViewParent(objContent.get());
}

void TabBarViewController::OnUITabBarClick(UITabBar* bar, UITabBarItem* item) {
    if (item) SelectItem(item->index);
}

void TabBarViewController::DestroyController() {
    if (!objController.get()) return;
    if (const TabBarItemInfo* info = GetItem(selectIndex)) {
        if (info->controller) info->controller->DestroyObjController();
    } else {
        engine::Log::Debug("DestroyController null,selectIndex=" + std::to_string(selectIndex));
    }
}

void TabBarViewController::ShowImageBg(bool isShow) {
    if (UITabBar* bar = uiTabBar.get())
        if (auto* img = bar->imageBg.get()) img->gameObject()->SetActive(isShow);
}

float TabBarViewController::GetBarHeight() const {
    UITabBar* bar = uiTabBar.get();
    // A missing bar counts as height 0.
    return bar ? bar->GetBarHeight() : 0;
}

void TabBarViewController::LayOutView() {
    UIViewController::LayOutView();
    if (rootController) rootController->LayOutView();
}

void TabBarViewController::UpdateLanguage() {
    UIViewController::UpdateLanguage();
    if (UITabBar* bar = uiTabBar.get()) bar->UpdateLanguage();
}
