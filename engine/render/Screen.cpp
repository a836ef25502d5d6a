/*
 * Holds the one process-wide screen state and tells listeners when the size or the orientation in
 * effect changes. Setters write the state first and notify last, so a listener that reads the
 * screen back sees the new values. A change of the safe area alone sends no notice.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    int w = 1080, h = 1920;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    Rect safe{0, 0, 1080, 1920};
    std::vector<std::pair<int, Screen::Listener>> listeners;
    int nextId = 1;
};
State& S() {
    static State s;
    return s;
}
void Notify() {
    auto copy = S().listeners;  // listeners may add or remove listeners
    // Running over the copy means a listener removed during this round is still called once more,
    // and one added waits for the next notice.
    for (auto& [id, fn] : copy)
        if (fn) fn();
}
}  // namespace

bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = true;
bool Screen::autorotateToLandscapeLeft = true;
bool Screen::autorotateToLandscapeRight = true;

int Screen::width() { return S().w; }
int Screen::height() { return S().h; }

void Screen::SetSize(int w, int h) {
    int cw = std::clamp(w, 1, kMaxSide), ch = std::clamp(h, 1, kMaxSide);
    if (cw != w || ch != h) Log::Error(Log::Cat("Screen::SetSize ", w, "x", h, " out of range; using ", cw, "x", ch));
    // Taken before the size is written, since auto-rotation derives from it: going from 1080 x
    // 1920 to 1920 x 1080 turns Portrait into LandscapeLeft.
    ScreenOrientation before = orientation();
    bool changed = cw != S().w || ch != S().h;
    S().w = cw;
    S().h = ch;
    // Reset even when the size stays the same, so a custom safe area has to be set after the size.
    S().safe = {0, 0, float(cw), float(ch)};
    if (changed || before != orientation()) Notify();
}

ScreenOrientation Screen::orientation() {
    if (S().orientation != ScreenOrientation::AutoRotation) return S().orientation;
    // A square screen counts as portrait.
    return S().w > S().h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation o) {
    ScreenOrientation before = orientation();
    S().orientation = o;
    // Compares orientations in effect: fixing Portrait while auto-rotating at 1080 x 1920 sends
    // nothing.
    if (before != orientation()) Notify();
}

Rect Screen::safeArea() { return S().safe; }

void Screen::SetSafeArea(Rect r) {
    float W = float(S().w), H = float(S().h);
    r.x = std::clamp(r.x, 0.f, W);
    r.y = std::clamp(r.y, 0.f, H);
    // Uses the x clamped above: on a 1080 wide screen, x 100 with width 1080 leaves 980.
    r.width = std::clamp(r.width, 0.f, W - r.x);
    r.height = std::clamp(r.height, 0.f, H - r.y);
    S().safe = r;
}

int Screen::AddChangeListener(Listener l) {
    int id = S().nextId++;
    S().listeners.emplace_back(id, std::move(l));
    return id;
}

void Screen::RemoveChangeListener(int id) {
    auto& v = S().listeners;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

void Screen::Reset() {
    S().orientation = ScreenOrientation::AutoRotation;
    autorotateToPortrait = autorotateToPortraitUpsideDown = autorotateToLandscapeLeft = autorotateToLandscapeRight =
        true;
    SetSize(1080, 1920);
    S().safe = {0, 0, 1080, 1920};
}

}  // namespace engine
