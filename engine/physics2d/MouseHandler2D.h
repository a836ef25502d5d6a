#pragma once
// Receives the pointer events of the (non-trigger) 2D colliders on its own
// object. Only the primary pointer (pointer 0) drives them.
//
//   class ItemTile : public engine::Component, public engine::MouseHandler2D {
//       void OnMouseDown() override { isMouseDown = true; }
//       void OnMouseUp() override { ... }
//   };
//
// Events reach every component of the collider's object that implements this
// interface, while the object is active in the hierarchy.
//   OnMouseEnter / OnMouseExit  the collider under the pointer changed
//   OnMouseDown                 pressed on this collider
//   OnMouseUp                   released after a press on this collider,
//                               wherever the release happens
//   OnMouseUpAsButton           right after OnMouseUp, when the release is on
//                               the same collider that was pressed
namespace engine {

class MouseHandler2D {
public:
    virtual ~MouseHandler2D() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine
