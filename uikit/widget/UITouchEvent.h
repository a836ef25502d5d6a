#pragma once
// Pointer presses on the component's object as callbacks: down, up, click,
// and, with enableLongPress, a long press instead of up and click when the
// press lasted more than 2 s. timeTouchMin drops releases that follow the
// previous one too closely.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/TimeFilter.h"

class UITouchEvent : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(UITouchEvent)
public:
    static constexpr int STATUS_TOUCH_DOWN = 0;
    static constexpr int STATUS_TOUCH_MOVE = 1;
    static constexpr int STATUS_TOUCH_UP = 2;
    static constexpr int STATUS_Click = 3;
    static constexpr int STATUS_LongPress = 4;
    static constexpr float Time_LongPress = 2.0f;

    using OnUITouchEventDelegate = std::function<void(UITouchEvent*, engine::PointerEventData&, int)>;

    bool enableLongPress = false;
    bool isTouchDown = false;
    int index = 0;
    int64_t tickPress = 0;
    float timeTouchMin = -1;
    std::unique_ptr<TimeFilter> timeFilter;
    OnUITouchEventDelegate callBackTouch;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    bool IsFilterTouch();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Report(engine::PointerEventData& e, int status) {
        if (callBackTouch) callBackTouch(this, e, status);
    }
};

class UITouchEventWithMove : public UITouchEvent, public engine::IDragHandler {
    ENGINE_COMPONENT(UITouchEventWithMove)
public:
    void OnDrag(engine::PointerEventData& e) override;
};
