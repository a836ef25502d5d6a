#pragma once
// One item of a tab bar. A click flips the item about its vertical axis and
// reports the click 2 x animaeTime later; clicks during a flip start no
// second flip but each is reported.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "uikit/view/UIView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct TabBarItemInfo;

class UITabBarItem : public UIView {
    ENGINE_COMPONENT(UITabBarItem)
public:
    using OnUITabBarItemClickDelegate = std::function<void(UITabBarItem*)>;

    UITabBarItem();

    float animaeTime = 0.15f;
    bool isActive = false;  // a flip runs
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Text> textTitle;
    std::string keyColorSel;
    OnUITabBarItemClickDelegate callbackClick;

    void UpdateItem(const TabBarItemInfo& info);
    void SelectItem(bool isSel);
    void OnClickBtnItem();
    void StartAnimate();
    void OnAnimateEnd();
    void UpdateLanguage() override;

    int flipCount = 0;  // flips started (diagnostics, tests)

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine Flip();
};
