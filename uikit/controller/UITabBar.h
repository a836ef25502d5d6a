#pragma once
// The tab bar: a background and one UITabBarItem per tab, made from the item
// template.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "uikit/view/UIView.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

class UITabBarItem;
struct TabBarItemInfo;

class UITabBar : public UIView {
    ENGINE_COMPONENT(UITabBar)
public:
    using OnUITabBarClickDelegate = std::function<void(UITabBar*, UITabBarItem*)>;

    engine::Ref<engine::Image> imageBg;
    engine::Ref<UITabBarItem> uiTabBarItem;  // the item made last
    std::shared_ptr<engine::Template> uiTabBarItemPrefab;
    std::vector<engine::Ref<UITabBarItem>> listItem;
    OnUITabBarClickDelegate callbackClick;

    void Awake() override;
    void AddItem(const TabBarItemInfo& info, int idx);
    void OnUITabBarItemClick(UITabBarItem* item);
    void SelectItem(int idx, bool isSel);
    float GetBarHeight() const;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    UITabBarItem* CreateTabItem();
};
