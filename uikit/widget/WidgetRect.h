#pragma once
// Rectangle helpers the widgets share: the centre-anchored test, offsets
// kept across a resize of a stretched rectangle, and the canvas size the
// conversions between canvas and screen units use.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace WidgetRect {

// Both anchors at (0.5, 0.5), within the engine's vector tolerance.
bool IsCentreAnchored(const engine::RectTransform* rt);

// The offsets of a rectangle, written back after a resize only when the
// rectangle is stretched (not centre-anchored): fitting a stretched element
// keeps its margins.
struct KeptOffsets {
    engine::Vec2 min, max;
    static KeptOffsets Of(const engine::RectTransform* rt);
    void RestoreIfStretched(engine::RectTransform* rt) const;
};

// Width and height through the current anchors.
void SetSize(engine::RectTransform* rt, engine::Vec2 size);

// The scene root's canvas size, else the size of the outermost canvas above
// `go`, else the screen's.
engine::Vec2 CanvasSize(engine::GameObject* go);

// The element's centre x and its width (with its x scale) in screen pixels.
struct ScreenSpan {
    float centre = 0, width = 0;
};
ScreenSpan ScreenSpanOf(engine::GameObject* go);

}  // namespace WidgetRect

namespace WidgetRect {
// A screen point in the local space of `go`'s parent (the space its local
// position is in); unrotated canvases only.
engine::Vec2 ScreenToParentSpace(engine::GameObject* go, engine::Vec2 screen);
}  // namespace WidgetRect
