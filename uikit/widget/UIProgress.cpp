/*
 * Keeps a percent and shows it as the width of a fill and the place of a knob. Awake adds a touch
 * component to the bar; its moves are turned into a percent, which goes through set_percent and
 * then to the progress callback. LayOut places the knob from the stored percent, so it can run at
 * any time.
 */
#include "uikit/widget/UIProgress.h"

#include <algorithm>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/RectTransform.h"
#include "uikit/layout/LayOutSize.h"
#include "uikit/view/UIVantor.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UITouchEvent.h"

ENGINE_REGISTER_COMPONENT(UIProgress);

// Out-of-range values are pulled in: 150 becomes 100 and -5 becomes 0.
void UIProgress::set_percent(float p) {
    // NaN counts as 0.
    percent_ = p > 0 ? std::min(p, 100.0f) : 0.0f;
    // The fill is resized by its LayOutSize, with 40 percent giving a ratio of 0.4. A fill without
    // that component keeps its width, while the knob still moves.
    if (UIImage* ft = imageFt.get())
        if (auto* ly = ft->gameObject()->GetComponent<LayOutSize>()) {
            ly->ratioW = percent_ / 100;
            ly->LayOut();
        }
    LayOut();
}

void UIProgress::set_type(Type t) {
    type_ = t;
    if (UIImage* k = imageSlider.get()) {
        if (t == Type::SLIDER) k->gameObject()->SetActive(true);
        if (t == Type::NO_SLIDER) k->gameObject()->SetActive(false);
    }
}

void UIProgress::Awake() {
    auto* touch = gameObject()->AddComponent<UITouchEventWithMove>();
    touch->callBackTouch = [this](UITouchEvent* ev, engine::PointerEventData& e, int status) {
        OnTouchEvent(ev, e, status);
    };
}

// VisitFields writes percent_ directly, so it goes through the setter here to be clamped and to
// size the fill.
void UIProgress::Start() {
    UIView::Start();
    set_percent(percent_);
    LayOut();
}

float UIProgress::PercentAtScreenX(float x) const {
    // The pointer in the bar's own space: the bar's rectangle and the
    // pointer are then in the same unit whatever the canvas scale.
    engine::Affine2 map = engine::ScreenMapOf(gameObject());
    engine::Rect r = engine::RectTransform::Of(gameObject())->rect();
    // Both are divisors below.
    if (map.a == 0 || r.width == 0) return 0;
    // With scale 2, shift 100 and a bar from -50 to 50, screen x 150 gives local 25 and so 75
    // percent.
    float local = (x - map.tx) / map.a;
    return (local - r.x) * 100 / r.width;
}

// Only a move changes the percent; a press without movement does not. A pointer beyond the ends is
// clamped by set_percent before the callback runs.
void UIProgress::OnTouchEvent(UITouchEvent*, engine::PointerEventData& e, int status) {
    if (status == UITouchEvent::STATUS_TOUCH_MOVE) {
        set_percent(PercentAtScreenX(e.position.x));
        LayOut();
        if (callBackProgress) callBackProgress(this);
    }
    LayOut();
}

void UIProgress::LayOut() {
    UIView::LayOut();
    UIImage* knob = imageSlider.get();
    if (!knob) return;
    engine::GameObject* k = knob->gameObject();
    engine::Rect r = engine::RectTransform::Of(gameObject())->rect();
    // In the bar's own space, where its children are placed.
    float W = r.width, left = r.x;
    float half = UIVantor::GetBoundSizeOfElement(k).x / 2;
    // For a bar from -50 to 50 and a knob 20 wide, 0 percent gives -50, held at -40, and 100
    // percent gives 40. The width test that follows also keeps std::clamp from getting a lower
    // bound above the upper one, which is undefined.
    float x = left + W * percent_ / 100;
    // A knob wider than the bar sits at the bar's centre.
    x = half * 2 >= W ? left + W / 2 : std::clamp(x, left + half, left + W - half);
    engine::Vec3 p = k->localPosition();
    k->set_localPosition({x, p.y, 0});
}

void UIProgress::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("imageFt", imageFt);
    v("imageSlider", imageSlider);
    v("percent", percent_);
    v("type", type_);
}
