/*
 * Moves the content a step each frame after a wait, stopping for good once the end is reached.
 */
#include "app/samples/SampleGridScroller.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/serial/FieldVisitor.h"

using namespace engine;


void SampleGridScroller::Update() {
    ScrollRect* s = scrollRect.get();
    RectTransform* content = s ? s->content.get() : nullptr;
    if (!content || reachedEnd) return;
    waited_ += Time::deltaTime();
    if (waited_ < startAfter) return;
    RectTransform* view = s->viewport ? s->viewport.get() : RectTransform::Of(s->gameObject());
    // Content shorter than the view gives 0, not a negative end.
    float end = std::max(0.f, content->rect().height - view->rect().height);
    float y = std::min(end, content->anchoredPosition().y + speed * Time::deltaTime());
    content->set_anchoredPosition({content->anchoredPosition().x, y});
    // An end of 0 doesn't count as reached, so a list still waiting for its items isn't taken as
    // finished.
    reachedEnd = y >= end && end > 0;
}

void SampleGridScroller::VisitFields(FieldVisitor& v) {
    v("scrollRect", scrollRect);
    v("speed", speed);
    v("startAfter", startAfter);
    v("reachedEnd", reachedEnd);
}
