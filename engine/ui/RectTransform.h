#pragma once
// The rectangle of a UI element, relative to its parent's rectangle. It lives
// as a component next to the object's transform and drives the object's local
// position; scale and rotation stay the object's own. With the parent's
// rectangle P (origin at its pivot):
//   size              = P.size * (anchorMax - anchorMin) + sizeDelta
//   anchor reference  = P.min + P.size * lerp(anchorMin, anchorMax, pivot)
//   localPosition.xy  = anchor reference + anchoredPosition
//   rect              = (-pivot * size, size)
//   offsetMin         = anchoredPosition - sizeDelta * pivot
//   offsetMax         = anchoredPosition + sizeDelta * (1 - pivot)
// Setting one member updates the others at once, and children follow when this
// rectangle changes. Moving the object's local position directly moves the
// anchored position with it. An object whose parent has no rectangle has a
// parent rectangle of zero size at its origin.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // The rectangle of an object, made when it has none.
    static RectTransform* Of(GameObject* go);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    Vec3 anchoredPosition3D() const;
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    // (x, y, width, height) in local space, origin at the pivot.
    Rect rect() const;
    Vec2 size() const;

    void set_anchorMin(Vec2 v);
    void set_anchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Keeps the anchored position (the rectangle moves around the new pivot).
    void set_pivot(Vec2 v);
    void set_sizeDelta(Vec2 v);
    void set_anchoredPosition(Vec2 v);
    void set_anchoredPosition3D(Vec3 v);
    void set_offsetMin(Vec2 v);
    void set_offsetMax(Vec2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends to one parent edge, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vec3 out[4]) const;
    void GetLocalCorners(Vec3 out[4]) const;

    // The parent's rectangle (zero at the origin without a parent rectangle).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    // Used by canvases to size their root rectangle.
    void SetRootRect(Vec2 size, Vec3 localPosition, Vec3 localScale);

    void VisitFields(FieldVisitor& v) override;

private:
    Vec2 AnchorReference() const;
    // Takes over a local position set directly on the object.
    void Capture() const;
    // Places the object from the anchored position.
    void Apply();
    // Wraps a change of this rectangle's size or anchors so children follow.
    template <typename F>
    void Change(F&& f);
    static void CaptureTree(GameObject* go);
    static void ApplyTree(GameObject* go);

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    mutable Vec2 anchored_{};
    mutable bool synced_ = false;
    mutable Vec3 syncLocal_{};
    mutable const GameObject* syncParent_ = nullptr;
};

}  // namespace engine
