#pragma once
// Screens behind a tab bar: only the selected tab's screen has a live root
// object in the content holder.
#include <vector>

#include "uikit/controller/TabBarItemInfo.h"
#include "uikit/controller/UIViewController.h"

class UITabBar;
class UITabBarItem;

class TabBarViewController : public UIViewController {
public:
    explicit TabBarViewController(std::string className = "TabBarViewController");

    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UITabBar> uiTabBar;
    std::vector<TabBarItemInfo> listItem;
    int selectIndex = -1;
    UIViewController* rootController = nullptr;

    void ViewDidLoad() override;
    void LayOutView() override;
    void UpdateLanguage() override;

    void CreateTabBar();
    void AddItem(const TabBarItemInfo& info);
    const TabBarItemInfo* GetItem(int idx) const;
    void SelectItem(int idx);
    void OnUITabBarClick(UITabBar* bar, UITabBarItem* item);
    void DestroyController();
    void ShowImageBg(bool isShow);
    float GetBarHeight() const;
};
