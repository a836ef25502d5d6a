/*
 * Turns pointer down and up into status callbacks, using isTouchDown and tickPress to carry the
 * press over to its release. A release is first put through the time filter, then reported either
 * as a long press or as up followed by click.
 */
#include "uikit/widget/UITouchEvent.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"

ENGINE_REGISTER_COMPONENT(UITouchEvent);
ENGINE_REGISTER_COMPONENT(UITouchEventWithMove);

void UITouchEvent::OnPointerDown(engine::PointerEventData& e) {
    // Without a callback no press is recorded, so a callback set before the release gets an up but
    // no click from it.
    if (!callBackTouch) return;
    isTouchDown = true;
    tickPress = Common::GetCurrentTimeMs();
    Report(e, STATUS_TOUCH_DOWN);
}

bool UITouchEvent::IsFilterTouch() {
    if (!timeFilter) timeFilter = std::make_unique<TimeFilter>();
    // Copied on each call, so a changed timeTouchMin applies from the next release.
    timeFilter->timeMin = timeTouchMin;
    return timeFilter->IsFilter();
}

void UITouchEvent::OnPointerUp(engine::PointerEventData& e) {
    if (IsFilterTouch() || !callBackTouch) return;
    int64_t d = Common::GetCurrentTimeMs() - tickPress;
    // From here tickPress holds the press duration in milliseconds instead of its start time, and
    // the callbacks below see that value.
    tickPress = d;
    // With enableLongPress, 2500 ms is a long press, while exactly 2000 ms still counts as up and
    // click.
    if (isTouchDown && d > static_cast<int64_t>(Time_LongPress * 1000) && enableLongPress) {
        Report(e, STATUS_LongPress);
        tickPress = 0;
        // The press is over: a later release without a press is no click.
        isTouchDown = false;
        return;
    }
    Report(e, STATUS_TOUCH_UP);
    if (isTouchDown) Report(e, STATUS_Click);
    isTouchDown = false;
}

void UITouchEventWithMove::OnDrag(engine::PointerEventData& e) { Report(e, STATUS_TOUCH_MOVE); }

void UITouchEvent::VisitFields(engine::FieldVisitor& v) {
    v("enableLongPress", enableLongPress);
    v("isTouchDown", isTouchDown);
    v("index", index);
    v("tickPress", tickPress);
    v("timeTouchMin", timeTouchMin);
}
