#pragma once
// Pointer events of the canvas UI and the handler interfaces components
// implement to receive them. An event goes to the first object, from the one
// hit upwards, that has an enabled component handling it.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin bottom left
    Vec2 delta;          // since the last event of this pointer
    Vec2 pressPosition;  // where the press started
    GameObject* pointerEnter = nullptr;    // the object hovered
    GameObject* pointerPress = nullptr;    // the object that took the press
    GameObject* rawPointerPress = nullptr; // the object hit by the press
    GameObject* pointerDrag = nullptr;     // the object being dragged
    GameObject* pointerCurrentRaycast = nullptr;  // what is under the pointer now
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
