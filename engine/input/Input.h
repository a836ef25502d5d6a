#pragma once
// Raw pointer and key input. The window (or the scenario runner) feeds it;
// routers registered here turn each pointer change into events: the canvas UI
// event system and the 2D collider system listen independently, as the game
// expects (UI never blocks collider presses). A held mouse button counts as
// one touch.
//
// Samples are routed at once, in the feeding call: every router sees every
// sample, in router order. The touch count is updated before the routers run
// (a Down already counts, an Up no longer does). Pointer 0 is the primary
// pointer: the mouse, or the first finger of a touch screen.
//
// Input looks after itself across Engine::Reset(): the per-frame step that
// turns a Back press into backPressed() is installed as a pre-frame hook on
// first use and installed again when a reset dropped it.
#include <functional>
#include <string>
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
    // A Down for a pointer that is already down is routed as a Move; an Up
    // for a pointer that is not down is dropped.
    static void PointerDown(Vec2 screen, int pointerId = 0);
    static void PointerMove(Vec2 screen, int pointerId = 0);
    static void PointerUp(Vec2 screen, int pointerId = 0);
    static void PressBack();  // the Back key (Escape on a desktop)

    // ---- read by the game ----
    static int touchCount();
    static bool anyPointerDown();
    static bool pointerDown(int pointerId);
    static Vec2 pointerPosition();  // last known position of the primary pointer
    // Whether the primary pointer has reported a position yet.
    static bool hasPointerPosition();
    // True during the frame after the Back key was pressed.
    static bool backPressed();
    // Whether the window shows the system pointer (a game may draw its own).
    static void SetCursorVisible(bool visible);
    static bool cursorVisible();

    // ---- text entry ----
    // Keyboard typing goes to one text entry at a time (the focused input
    // field). The entry's owner names it; blurring an owner that lost the
    // focus to another already changes nothing.
    struct TextEntry {
        std::function<void(const std::string&)> type;
        std::function<void()> backspace;
        std::function<void()> end;  // Enter or Escape ends the edit
    };
    static void FocusTextEntry(const void* owner, TextEntry entry);
    static void BlurTextEntry(const void* owner);
    static bool textEntryFocused();
    // Fed by the window; false (nothing done) when no entry has the focus.
    static bool TypeText(const std::string& text);
    static bool TextBackspace();
    static bool EndTextEntry();

    // ---- routers ----
    using Router = std::function<void(const PointerSample&)>;
    // Lower order runs first (equal orders: in the order added). Returns an id
    // for RemoveRouter. A router removed while a sample is being routed is not
    // called again, not even for that sample.
    static int AddRouter(Router r, int order = 0);
    static void RemoveRouter(int id);
    static bool HasRouter(int id);

    // Start of a frame: clears per-frame flags. Runs from a pre-frame hook
    // that Input installs itself.
    static void BeginFrame();
    // Forgets pointers, positions and key flags (tests). Routers stay: they
    // belong to the systems that added them.
    static void Reset();
};

}  // namespace engine
