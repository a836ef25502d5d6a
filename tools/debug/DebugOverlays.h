#pragma once
// The development overlays switched on together: the frame-rate label and a
// pointer sprite (an arrow) that follows the pointer, on one object kept
// across scenes. The game switches them on only when asked (the runner's
// --debug-overlays option); nothing in the app does.
namespace engine {
class GameObject;
}

class DebugOverlays {
public:
    // Makes the object "DebugOverlays" (with its child "MouseCustom") once;
    // later calls answer the same object.
    static engine::GameObject* Install();
};
