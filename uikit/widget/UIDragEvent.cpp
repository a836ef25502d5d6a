#include "uikit/widget/UIDragEvent.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "uikit/widget/UITouchEvent.h"
#include "uikit/widget/WidgetRect.h"

ENGINE_REGISTER_COMPONENT(UIDragEvent);

void UIDragEvent::OnUIDragEvent(engine::PointerEventData& e, int status) {
    if (status == UITouchEvent::STATUS_TOUCH_DOWN) OnPointerDown(e);
    if (status == UITouchEvent::STATUS_TOUCH_MOVE) OnDrag(e);
    if (status == UITouchEvent::STATUS_TOUCH_UP) OnPointerUp(e);
}

// Pointer and view are both taken in the parent's space, where the view's
// position is set, so the view stays under the finger at any canvas scale.
void UIDragEvent::OnPointerDown(engine::PointerEventData& e) {
    engine::Log::Debug("UIDragEvent OnPointerDown");
    if (!enableDrag) return;
    engine::Vec2 p = WidgetRect::ScreenToParentSpace(gameObject(), e.position);
    posInPutDown = {p.x, p.y, 0};
    posDown = gameObject()->localPosition();
}

void UIDragEvent::OnDrag(engine::PointerEventData& e) {
    if (!enableDrag) return;
    engine::Vec2 p = WidgetRect::ScreenToParentSpace(gameObject(), e.position);
    gameObject()->set_localPosition({p.x - posInPutDown.x + posDown.x, p.y - posInPutDown.y + posDown.y, posDown.z});
}

void UIDragEvent::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("posDown", posDown);
    v("posInPutDown", posInPutDown);
    v("enableDrag", enableDrag);
}
