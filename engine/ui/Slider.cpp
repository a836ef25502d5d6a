/*
 * Keeps a value within two limits and shows it by moving the anchors of a fill and a handle.
 * Changes of value, limits or rounding pass through Set, which clamps, updates the visuals and
 * then notifies. Pointer input is turned into a 0..1 fraction along the slider's direction and
 * enters by set_normalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/CanvasBatch.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider);

void Slider::set_minValue(float v) {
    min_ = v;
    // Setting the present value again pulls it into the new range: with a value of 50, lowering
    // the maximum to 10 makes it 10 and raises the event.
    Set(value_, true);
}
void Slider::set_maxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::set_wholeNumbers(bool w) {
    whole_ = w;
    Set(value_, true);
}
void Slider::set_value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    // Equal limits would divide by zero, so the slider then reads as empty.
    if (std::fabs(max_ - min_) < 1e-9f) return 0;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::set_normalizedValue(float n) { Set(Lerp(min_, max_, Clamp01(n)), true); }

void Slider::Set(float v, bool notify) {
    // std::clamp needs ordered bounds, while min_ may be above max_. The fraction still works
    // then: limits 10 and 0 with value 8 give -2 / -10 = 0.2.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float nv = std::clamp(v, lo, hi);
    if (whole_) nv = std::round(nv);
    bool changed = nv != value_;
    value_ = nv;
    // Runs even when the value is unchanged, since a new limit alters the fraction, and before the
    // event, so listeners find the rectangles already placed.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    auto axisSet = [&](Vec2 v, float x) {
        (vertical ? v.y : v.x) = x;
        return v;
    };
    if (auto* f = fillRect.get()) {
        Vec2 amin = f->anchorMin(), amax = f->anchorMax();
        // The fill grows from the end where the value is lowest: at n = 0.3 it spans 0.7 to 1 when
        // reversed and 0 to 0.3 otherwise.
        if (reversed) {
            amin = axisSet(amin, 1 - n);
            amax = axisSet(amax, 1);
        } else {
            amin = axisSet(amin, 0);
            amax = axisSet(amax, n);
        }
        f->SetAnchors(amin, amax);
    }
    if (auto* h = handleRect.get()) {
        float a = reversed ? 1 - n : n;
        // Both anchors meet at one point on the sliding axis, so the handle keeps its own length
        // there; the other axis is untouched.
        h->SetAnchors(axisSet(h->anchorMin(), a), axisSet(h->anchorMax(), a));
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    // Measured along the rectangle the handle or fill moves in.
    RectTransform* area = handleRect ? handleRect->parentRectTransform()
                                     : fillRect ? fillRect->parentRectTransform() : nullptr;
    if (!area) area = RectTransform::Of(gameObject());
    Affine2 inv;
    if (!ScreenMapOf(area->gameObject()).Invert(inv)) return;
    Vec2 l = inv.Apply(screen);
    Rect r = area->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    float t = Clamp01(vertical ? (l.y - r.y) / len : (l.x - r.x) / len);
    set_normalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

void Slider::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v("fillRect", fillRect);
    v("handleRect", handleRect);
    v("direction", direction);
    v("minValue", min_);
    v("maxValue", max_);
    v("wholeNumbers", whole_);
    v("value", value_);
    v("onValueChanged", onValueChanged);
    // Applied after the limits and the rounding switch are read; loading clamps the value and
    // places the visuals without raising the event.
    if (v.reading()) Set(value_, false);
}

}  // namespace engine
