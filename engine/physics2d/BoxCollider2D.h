#pragma once
// A 2D box collider: a rectangle of `size` around the object's position moved
// by `offset`, both in the object's local units and scaled by its lossy scale
// (rotation is ignored). While enabled on an active object it is part of the
// 2D world (Physics2D):
//   a trigger (`isTrigger`) is an overlap sensor: it reports enter and exit
//     with the other triggers it overlaps in x and y (TriggerHandler2D);
//   a non-trigger collider receives pointer events (MouseHandler2D).
// Switching it off (disabling it, deactivating or destroying its object)
// reports exit to both sides of each of its overlaps at once, in that call.
// Switching it on, moving it or resizing it is seen by the next contact pass
// (see Physics2D).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Bounds2D.h"

namespace engine {

class BoxCollider2D : public Component {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    bool isTrigger = false;

    ~BoxCollider2D() override;
    void VisitFields(FieldVisitor& v) override;

    // World rectangle from the object's world position and lossy scale.
    Bounds2D bounds() const;
    // World z of the object: smaller is nearer the viewer.
    float worldZ() const;
    // In the 2D world (enabled on an active object).
    bool registered() const { return registered_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    bool registered_ = false;
};

}  // namespace engine
