/*
 * Shows a title and a back button, and passes a back click on to whoever set callbackBackClick.
 * The bar itself knows nothing of the screen stack.
 */
#include "uikit/controller/UINaviBar.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(UINaviBar);

// The handler is registered under a string, so anything that calls it by name depends on this
// spelling.
UINaviBar::UINaviBar() { RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); }); }

void UINaviBar::ShowTitle(bool isShow) {
    if (auto* t = textTitle.get()) t->gameObject()->SetActive(isShow);
}

void UINaviBar::UpdateTitle(const std::string& title) {
    auto* t = textTitle.get();
    if (!t) return;
    t->text = title;
    t->color = GetColorOfKey("NaviBarTitle");
}

void UINaviBar::HideBtnBack(bool isHide) {
    if (auto* b = btnBack.get()) b->gameObject()->SetActive(!isHide);
}

void UINaviBar::OnClickBtnBack() {
    // With no callback set, a click does nothing.
    if (callbackBackClick) callbackBackClick(this);
}

// callbackBackClick is left out because the owning controller sets it in code.
void UINaviBar::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("textTitle", textTitle);
    v("btnBack", btnBack);
}
