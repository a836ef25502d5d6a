#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport
// (which clips it with a RectMask2D); the content is kept covering the
// viewport (Elastic is treated as Clamped: no spring-back animation).
// normalizedPosition runs 0..1: x from the left end, y from the bottom end.
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the object's own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    UIEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void set_normalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_horizontalNormalizedPosition(float x) { set_normalizedPosition({x, normalizedPosition().y}); }
    void set_verticalNormalizedPosition(float y) { set_normalizedPosition({normalizedPosition().x, y}); }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

private:
    RectTransform* View() const;
    // Content and viewport boxes in the viewport's space.
    bool Boxes(Rect& contentBox, Rect& viewBox) const;
    bool PointerInView(Vec2 screen, Vec2& out) const;
    void MoveContentTo(Vec2 anchored);
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;
};

}  // namespace engine
