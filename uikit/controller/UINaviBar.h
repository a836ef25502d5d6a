#pragma once
// The navigation bar: background, title and back button.
#include <functional>

#include "engine/core/Object.h"
#include "uikit/view/UIView.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

class UINaviBar : public UIView {
    ENGINE_COMPONENT(UINaviBar)
public:
    using OnUINaviBarClickBackDelegate = std::function<void(UINaviBar*)>;

    UINaviBar();

    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Button> btnBack;
    OnUINaviBarClickBackDelegate callbackBackClick;

    void ShowTitle(bool isShow);
    // Sets the title and colours it with the colour key "NaviBarTitle".
    void UpdateTitle(const std::string& title);
    void HideBtnBack(bool isHide);
    void OnClickBtnBack();

    void VisitFields(engine::FieldVisitor& v) override;
};
