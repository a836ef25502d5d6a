/*
 * Drags its object with the pointer and passes touches on to callBackDrag. Awake hooks the base
 * class's touch callback, which hands down, move and up to one handler each. Down stores where the
 * pointer and the object were, move places the object from those two, and up ends the drag.
 */
#include "uikit/widget/UIEventDrag.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "uikit/widget/WidgetRect.h"

ENGINE_REGISTER_COMPONENT(UIEventDrag);

void UIEventDrag::Awake() {
    callBackTouch = [this](UITouchEvent*, engine::PointerEventData& e, int status) {
        if (status == STATUS_TOUCH_DOWN) OnTouchDown(e);
        if (status == STATUS_TOUCH_MOVE) OnTouchMove(e);
        if (status == STATUS_TOUCH_UP) OnTouchUp(e);
    };
}

void UIEventDrag::OnTouchDown(engine::PointerEventData& e) {
    engine::Vec2 p = WidgetRect::ScreenToParentSpace(gameObject(), e.position);
    posTouchDown = {p.x, p.y, 0};
    posDown = gameObject()->localPosition();
    isDragTouchDown = true;
    Tell(e, STATUS_TOUCH_DOWN);
}

void UIEventDrag::OnTouchMove(engine::PointerEventData& e) {
    // A move without an earlier down leaves the object where it is, but it is still reported.
    if (isDragTouchDown) {
        engine::Vec2 p = WidgetRect::ScreenToParentSpace(gameObject(), e.position);
        // Pressed at x 100 with the object at 30, a pointer at 140 puts it at 140 - 100 + 30 = 70.
        gameObject()->set_localPosition(
            {p.x - posTouchDown.x + posDown.x, p.y - posTouchDown.y + posDown.y, posDown.z});
    }
    Tell(e, STATUS_TOUCH_MOVE);
}

void UIEventDrag::OnTouchUp(engine::PointerEventData& e) {
    isDragTouchDown = false;
    Tell(e, STATUS_TOUCH_UP);
}

void UIEventDrag::VisitFields(engine::FieldVisitor& v) {
    UITouchEvent::VisitFields(v);
    v("posTouchDown", posTouchDown);
    v("posDown", posDown);
}
