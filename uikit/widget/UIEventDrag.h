#pragma once
// A touch component that drags its own object and reports down (0), move (1)
// and up (2) through callBackDrag; clicks and long presses are not reported.
#include "engine/core/Math.h"
#include "uikit/widget/UITouchEvent.h"

class UIEventDrag : public UITouchEventWithMove {
    ENGINE_COMPONENT(UIEventDrag)
public:
    engine::Vec3 posTouchDown{0, 0, 0};
    engine::Vec3 posDown{0, 0, 0};
    bool isDragTouchDown = false;
    OnUITouchEventDelegate callBackDrag;

    void OnTouchDown(engine::PointerEventData& e);
    void OnTouchMove(engine::PointerEventData& e);
    void OnTouchUp(engine::PointerEventData& e);

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Tell(engine::PointerEventData& e, int status) {
        if (callBackDrag) callBackDrag(this, e, status);
    }
};
