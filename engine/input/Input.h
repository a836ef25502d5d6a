#pragma once
// Raw pointer and key input. The window (or the scenario runner) feeds it;
// routers registered here turn each pointer change into events: the canvas UI
// event system and the 2D collider system listen independently, as the game
// expects (UI never blocks collider presses). A held mouse button counts as
// one touch.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerSample {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Move;
    Vec2 screen;  // pixels, origin bottom left, y up
};

class Input {
public:
    // ---- fed by the window or the scenario runner ----
    static void PointerDown(Vec2 screen, int pointerId = 0);
    static void PointerMove(Vec2 screen, int pointerId = 0);
    static void PointerUp(Vec2 screen, int pointerId = 0);
    static void PressBack();  // the Back key (Escape on a desktop)

    // ---- read by the game ----
    static int touchCount();
    static bool anyPointerDown();
    static Vec2 pointerPosition();  // last known position of the primary pointer
    // True during the frame after the Back key was pressed.
    static bool backPressed();

    // ---- routers ----
    using Router = std::function<void(const PointerSample&)>;
    // Lower order runs first. Returns an id for RemoveRouter.
    static int AddRouter(Router r, int order = 0);
    static void RemoveRouter(int id);

    // Called by the engine's frame loop start: clears per-frame flags.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
