/*
 * Turns the screen's safe area into anchor fractions for one rectangle, working only when the area
 * differs from the last one applied. Awake finds the rectangle first, then goes through the same
 * check as the later frames.
 */
#include "tilegame/meta/SafeArea.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(SafeArea);

namespace {
std::string Num(float f) { return Log::Cat(f); }
}  // namespace

void SafeArea::Awake() {
    Panel = RectTransform::Of(gameObject());
    Refresh();
}

void SafeArea::Refresh() {
    const Rect r = Screen::safeArea();
    if (!(r == LastSafeArea)) ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(Rect r) {
    LastSafeArea = r;
    RectTransform* panel = Panel.get();
    if (!panel) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // On a 1000 by 2000 screen, an area at y=100 that is 1000 wide and 1800 high gives anchors (0,
    // 0.05) and (1, 0.95).
    const Vec2 anchorMin{r.x / w, r.y / h};
    const Vec2 anchorMax{(r.x + r.width) / w, (r.y + r.height) / h};
    panel->SetAnchors(anchorMin, anchorMax);
    Log::Debug("New safe area applied to " + gameObject()->name() + ": x=" + Num(r.x) + ", y=" + Num(r.y) +
               ", w=" + Num(r.width) + ", h=" + Num(r.height) + " on full extents w=" + Num(w) + ", h=" + Num(h));
}

void SafeArea::VisitFields(FieldVisitor& v) {
    v("Panel", Panel);
    v("LastSafeArea", LastSafeArea);
}
