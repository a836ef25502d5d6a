#pragma once
// A view the player drags: while enableDrag, the view follows the pointer
// from where it was pressed.
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "uikit/view/UIView.h"

class UIDragEvent : public UIView,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IDragHandler {
    ENGINE_COMPONENT(UIDragEvent)
public:
    engine::Vec3 posDown{0, 0, 0};
    engine::Vec3 posInPutDown{0, 0, 0};
    bool enableDrag = false;

    // Down, move and up as statuses of UITouchEvent; others do nothing.
    void OnUIDragEvent(engine::PointerEventData& e, int status);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override {}
    void OnDrag(engine::PointerEventData& e) override;
    void VisitFields(engine::FieldVisitor& v) override;
};
