/*
 * Computes how many screen pixels one canvas unit takes and refreshes the canvas on the same
 * object whenever a setting changes. Setters and deserialization both store checked values and
 * then go through Changed.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ComputeScale(float w, float h) const {
    switch (scaleMode_) {
    case ScaleMode::ConstantPixelSize:
    case ScaleMode::ConstantPhysicalSize: return constantScale_;
    case ScaleMode::ScaleWithScreenSize: break;
    }
    // Without a positive size on both sides the ratios would be meaningless or divide by zero, so
    // the scale is left neutral.
    if (reference_.x <= 0 || reference_.y <= 0 || w <= 0 || h <= 0) return 1;
    float sx = w / reference_.x, sy = h / reference_.y;
    // For 1600x900 against 800x600 the ratios are 2 and 1.5. Expand takes 1.5, so the canvas is
    // never smaller than the reference; Shrink takes 2, so it is never larger.
    switch (matchMode_) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blends the ratios geometrically: 2 and 1.5 at match 0.5 give about 1.73, while 0 follows the
    // width alone and 1 the height.
    float m = Clamp01(match_);
    return std::pow(sx, 1 - m) * std::pow(sy, m);
}

void CanvasScaler::Changed() {
    if (!gameObject()) return;
    if (auto* c = gameObject()->GetComponent<Canvas>()) c->Refresh();
}

void CanvasScaler::set_uiScaleMode(ScaleMode m) {
    scaleMode_ = m;
    Changed();
}
void CanvasScaler::set_referenceResolution(Vec2 r) {
    if (r.x <= 0 || r.y <= 0) {
        Log::Error(Log::Cat("CanvasScaler: reference resolution ", r.x, "x", r.y, " must be positive; kept ",
                            reference_.x, "x", reference_.y));
        return;
    }
    reference_ = r;
    Changed();
}
void CanvasScaler::set_screenMatchMode(ScreenMatchMode m) {
    matchMode_ = m;
    Changed();
}
void CanvasScaler::set_matchWidthOrHeight(float m) {
    match_ = Clamp01(m);
    Changed();
}
void CanvasScaler::set_scaleFactor(float s) {
    // Keeps the factor above zero, since the canvas size is the screen divided by it.
    constantScale_ = s > 0.0001f ? s : 0.0001f;
    Changed();
}

// Visits copies so that loaded values pass the same limits as the setters. When writing, it
// returns before anything is stored or refreshed; a loaded reference that is not positive leaves
// the current one in place.
void CanvasScaler::VisitFields(FieldVisitor& v) {
    ScaleMode mode = scaleMode_;
    Vec2 ref = reference_;
    ScreenMatchMode mm = matchMode_;
    float match = match_, sf = constantScale_;
    v("uiScaleMode", mode);
    v("referenceResolution", ref);
    v("screenMatchMode", mm);
    v("matchWidthOrHeight", match);
    v("scaleFactor", sf);
    v("referencePixelsPerUnit", referencePixelsPerUnit);
    if (!v.reading()) return;
    scaleMode_ = mode;
    if (ref.x > 0 && ref.y > 0) reference_ = ref;
    matchMode_ = mm;
    match_ = Clamp01(match);
    constantScale_ = sf > 0.0001f ? sf : 0.0001f;
    Changed();
}

}  // namespace engine
