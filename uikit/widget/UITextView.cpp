/*
 * Passes text, colour and size to textContent and sizes the scroll content to fit. set_text ends
 * in LayOut, which measures the text as one long line, estimates the height from the view's width
 * and applies it to objScrollContent. Each of the referenced objects may be unset, and the step
 * that needs it is then skipped.
 */
#include "uikit/widget/UITextView.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Common.h"
#include "uikit/view/UIVantor.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UITextView);

std::string UITextView::text() const {
    auto* t = textContent.get();
    return t ? t->text : "";
}

void UITextView::set_text(const std::string& s) {
    if (auto* t = textContent.get()) t->text = s;
    LayOut();
}

void UITextView::SetTextColor(engine::Color c) {
    if (auto* t = textContent.get()) t->color = c;
}

void UITextView::SetFontSize(int sz) {
    if (auto* t = textContent.get()) t->fontSize = sz;
}

void UITextView::SetContentHeight(float h) {
    if (auto* o = objScrollContent.get())
        engine::RectTransform::Of(o)->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

float UITextView::ContentHeightFor(float length, float w, int f) {
    if (w == 0) return 0;
    // The length is spread over lines of width w, with one line added for the partly filled last
    // one, and each line takes 1.6 times the font size. For length 900, width 300 and size 20 this
    // is (3 + 1) x 20 x 1.6 = 128. The quotient is not rounded, so length 450 gives 2.5 lines, or
    // 80.
    return (length / w + 1) * static_cast<float>(f) * 1.6f;
}

void UITextView::Awake() {
    if (!Common::isBlankString(keyColor)) SetTextColor(GetKeyColor());
    if (auto* t = textContent.get())
        if (std::string f = UIText::KitFont(); !f.empty()) t->font = f;
}

void UITextView::LayOut() {
    UIView::LayOut();
    auto* t = textContent.get();
    if (!t) return;
    float w = engine::RectTransform::Of(gameObject())->size().x;
    // A view with no width yet keeps its present content height; going on would set it to 0.
    if (w == 0) return;
    float len = static_cast<float>(Common::GetStringLength(t->text, "Arial", t->fontSize));
    float h = ContentHeightFor(len, w, t->fontSize);
    SetContentHeight(h);
    // The bounds are only logged; the content height comes from the estimate above.
    engine::Vec2 disp = UIVantor::GetBoundSizeOfElement(t->gameObject());
    engine::Log::Debug(engine::Log::Cat("textView str_w =", len, " str_h=", h, " rctran.rect.size.x=", w,
                                        " sizedisp=", disp.x, ",", disp.y));
}

void UITextView::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("scrollRect", scrollRect);
    v("objScrollContent", objScrollContent);
    v("textContent", textContent);
}
