/*
 * Keeps the process-wide input state and passes each pointer sample to the registered routers
 * inside the feeding call. PointerDown and PointerUp change the list of held pointers first and
 * then call Route, so routers read the new count. Back presses wait in a pending flag until
 * BeginFrame moves them into the frame's flag. Text entry is a separate path: one focused owner
 * and its callbacks, kept apart from the pointer state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct RouterEntry {
    int id;
    int order;
    // Shared, so a snapshot in Route keeps the callable alive even if the router removes itself
    // while it runs.
    std::shared_ptr<Input::Router> fn;
};

// Lives inside the pre-frame hook; when Engine::Reset() drops the hook the
// token dies with it and the next use installs a new one.
struct HookToken {};

struct InputState {
    std::vector<RouterEntry> routers;
    int nextRouterId = 1;
    std::vector<int> down;  // ids of the pointers held, in press order
    Vec2 primaryPosition;
    bool hasPrimaryPosition = false;
    bool backPending = false;
    bool backThisFrame = false;
    bool cursorVisible = true;
    // Weak on purpose: the hook's lambda holds the only lasting reference, so an expired token
    // means that the hook is gone.
    std::weak_ptr<HookToken> hook;
};

InputState& S() {
    static InputState s;
    return s;
}

// Each feeding call comes through here first, because a dropped hook would leave a Back press
// pending with nothing to pass it on.
void EnsureHook() {
    auto& s = S();
    if (!s.hook.expired()) return;
    auto token = std::make_shared<HookToken>();
    s.hook = token;
    // Runs before everything else of the frame.
    Engine::Get().AddPreFrameHook([token] { Input::BeginFrame(); }, -1000);
}

bool IsDown(int id) {
    auto& d = S().down;
    return std::find(d.begin(), d.end(), id) != d.end();
}

void Route(const PointerSample& sample) {
    // Stored before the routers run, so pointerPosition() already agrees with the sample they
    // receive. Other pointers leave it alone.
    if (sample.pointerId == 0) {
        S().primaryPosition = sample.screen;
        S().hasPrimaryPosition = true;
    }
    // Routers may add or remove routers while they run.
    std::vector<RouterEntry> snapshot = S().routers;
    for (auto& r : snapshot) {
        // The snapshot may hold routers removed by an earlier one in this loop, hence the fresh
        // check. A router added meanwhile is not in the snapshot and starts with the next sample.
        if (!Input::HasRouter(r.id)) continue;
        if (r.fn && *r.fn) (*r.fn)(sample);
    }
}

}  // namespace

void Input::PointerDown(Vec2 screen, int pointerId) {
    EnsureHook();
    // A repeated Down must not add the id again: PointerUp erases one entry, so a duplicate would
    // stay held.
    if (IsDown(pointerId)) {
        Route({pointerId, PointerPhase::Move, screen});
        return;
    }
    S().down.push_back(pointerId);
    Route({pointerId, PointerPhase::Down, screen});
}

void Input::PointerMove(Vec2 screen, int pointerId) {
    EnsureHook();
    Route({pointerId, PointerPhase::Move, screen});
}

void Input::PointerUp(Vec2 screen, int pointerId) {
    EnsureHook();
    auto& d = S().down;
    auto it = std::find(d.begin(), d.end(), pointerId);
    if (it == d.end()) return;
    d.erase(it);
    Route({pointerId, PointerPhase::Up, screen});
}

void Input::PressBack() {
    EnsureHook();
    S().backPending = true;
}

int Input::touchCount() { return static_cast<int>(S().down.size()); }
bool Input::anyPointerDown() { return !S().down.empty(); }
bool Input::pointerDown(int pointerId) { return IsDown(pointerId); }
Vec2 Input::pointerPosition() { return S().primaryPosition; }
bool Input::hasPointerPosition() { return S().hasPrimaryPosition; }
void Input::SetCursorVisible(bool visible) { S().cursorVisible = visible; }
bool Input::cursorVisible() { return S().cursorVisible; }
bool Input::backPressed() { return S().backThisFrame; }

int Input::AddRouter(Router r, int order) {
    auto& s = S();
    int id = s.nextRouterId++;
    s.routers.push_back({id, order, std::make_shared<Router>(std::move(r))});
    std::stable_sort(s.routers.begin(), s.routers.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return id;
}

void Input::RemoveRouter(int id) {
    auto& v = S().routers;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& r) { return r.id == id; }), v.end());
}

bool Input::HasRouter(int id) {
    auto& v = S().routers;
    return std::any_of(v.begin(), v.end(), [id](auto& r) { return r.id == id; });
}

void Input::BeginFrame() {
    auto& s = S();
    // The press shows for exactly one BeginFrame interval. Several presses before the same
    // BeginFrame merge into one.
    s.backThisFrame = s.backPending;
    s.backPending = false;
}

namespace {
// A null owner means that nothing has the focus. The pointer is only compared, never read through.
struct FocusedEntry {
    const void* owner = nullptr;
    Input::TextEntry entry;
};
FocusedEntry& Focused() {
    static FocusedEntry f;
    return f;
}
}  // namespace

// Replaces the current entry at once, without calling the previous entry's end callback.
void Input::FocusTextEntry(const void* owner, TextEntry entry) {
    Focused().owner = owner;
    Focused().entry = std::move(entry);
}

void Input::BlurTextEntry(const void* owner) {
    if (Focused().owner == owner) Focused() = {};
}

bool Input::textEntryFocused() { return Focused().owner != nullptr; }

// True means that an entry has the focus, even if its callback is empty.
bool Input::TypeText(const std::string& text) {
    if (!Focused().owner) return false;
    auto fn = Focused().entry.type;  // the call may move the focus
    if (fn) fn(text);
    return true;
}

bool Input::TextBackspace() {
    if (!Focused().owner) return false;
    // Copied for the same reason as in TypeText: replacing the entry would destroy the function
    // while it runs.
    auto fn = Focused().entry.backspace;
    if (fn) fn();
    return true;
}

bool Input::EndTextEntry() {
    if (!Focused().owner) return false;
    auto fn = Focused().entry.end;
    if (fn) fn();
    return true;
}

// The text focus lives outside this state and is kept, as are the router ids, which go on
// counting.
void Input::Reset() {
    auto& s = S();
    s.down.clear();
    s.primaryPosition = {};
    s.hasPrimaryPosition = false;
    s.backPending = false;
    s.backThisFrame = false;
    s.cursorVisible = true;
}

}  // namespace engine
