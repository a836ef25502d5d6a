/*
 * Maps an animation description to its named fields and works out its timing. Each part visits the
 * shared timing fields with the same visitor as its own `from` and `to`, so they sit side by side
 * in the part's object. The two timing queries walk the enabled parts through one helper and count
 * negative times as 0.
 */
#include "engine/uianim/UIAnimation.h"

#include <algorithm>

#include "engine/serial/FieldVisitor.h"

namespace engine::uianim {

void MovePoint::VisitFields(FieldVisitor& v) {
    v("anchor", anchor);
    v("offset", offset);
}

void PartTiming::VisitTiming(FieldVisitor& v) {
    v("enabled", enabled);
    v("ease", ease);
    v("startDelay", startDelay);
    v("duration", duration);
    v("vibrato", vibrato);
    v("elasticity", elasticity);
    v("returnToStart", returnToStart);
}

void MovePart::VisitFields(FieldVisitor& v) {
    VisitTiming(v);
    v("from", from);
    v("to", to);
}
void RotatePart::VisitFields(FieldVisitor& v) {
    VisitTiming(v);
    v("from", from);
    v("to", to);
}
void ScalePart::VisitFields(FieldVisitor& v) {
    VisitTiming(v);
    v("from", from);
    v("to", to);
}
void FadePart::VisitFields(FieldVisitor& v) {
    VisitTiming(v);
    v("from", from);
    v("to", to);
}

namespace {
template <typename F>
void ForEnabled(const UIAnimation& a, F&& f) {
    const PartTiming* parts[] = {&a.move, &a.rotate, &a.scale, &a.fade};
    for (const PartTiming* p : parts)
        if (p->enabled) f(*p);
}
// NaN also gives 0, because it fails the comparison.
float NonNegative(float s) { return s > 0 ? s : 0; }
}  // namespace

bool UIAnimation::enabled() const { return move.enabled || rotate.enabled || scale.enabled || fade.enabled; }

float UIAnimation::startDelay() const {
    bool any = false;
    float d = 0;
    ForEnabled(*this, [&](const PartTiming& p) {
        // The first enabled part sets `d` outright; taking the minimum with the initial 0 would
        // give 0 every time. Delays of 0.3 and 0.1 give 0.1.
        d = any ? std::min(d, NonNegative(p.startDelay)) : NonNegative(p.startDelay);
        any = true;
    });
    return d;
}

float UIAnimation::totalDuration() const {
    float t = 0;
    // The longest part need not end last: delay 0.2 with duration 0.5 ends at 0.7, delay 0.6 with
    // duration 0.3 at 0.9, so the result is 0.9.
    ForEnabled(*this,
               [&](const PartTiming& p) { t = std::max(t, NonNegative(p.startDelay) + NonNegative(p.duration)); });
    return t;
}

void UIAnimation::VisitFields(FieldVisitor& v) {
    v("move", move);
    v("rotate", rotate);
    v("scale", scale);
    v("fade", fade);
}

}  // namespace engine::uianim
