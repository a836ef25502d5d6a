/*
 * Passes the engine's begin and end of a drag to one callback, with a status that tells them
 * apart. With no callback set, both are dropped.
 */
#pragma once
// Tells when a scroll view's drag begins and ends.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class UIScrollViewTouchEvent : public engine::Component, public engine::IBeginDragHandler,
                               public engine::IEndDragHandler {
    ENGINE_COMPONENT(UIScrollViewTouchEvent)
public:
    static constexpr int DRAG_BEGIN = 0;
    static constexpr int DRAG_END = 1;
    using OnUIScrollViewTouchEventDelegate = std::function<void(engine::PointerEventData&, int)>;
    // Holds one listener, so assigning another replaces the first.
    OnUIScrollViewTouchEventDelegate callbackTouch;

    void OnBeginDrag(engine::PointerEventData& e) override {
        if (callbackTouch) callbackTouch(e, DRAG_BEGIN);
    }
    void OnEndDrag(engine::PointerEventData& e) override {
        if (callbackTouch) callbackTouch(e, DRAG_END);
    }
};
