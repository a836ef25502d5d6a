/*
 * Turns pointer samples into enter, exit, down, up, click and drag events on UI objects. Process
 * finds the object under the pointer, updates the hover, then advances the press and drag state
 * kept for each pointer id. Hit-testing walks the renderer's plan and each canvas batch backwards,
 * so what is drawn last is hit first. The Ref fields of PointerState are the source of truth, and
 * the raw pointers in its event data are copied from them before handlers run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Calls `fn` on every enabled component of `go` implementing T.
template <typename T, typename F>
bool ExecuteOn(GameObject* go, F&& fn) {
    // Each component is tested right before its call, because a handler run earlier in the loop
    // may have destroyed or disabled it.
    if (!go || !go->alive()) return false;
    bool any = false;
    for (Component* c : go->components()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<T*>(c)) {
            fn(*h);
            any = true;
        }
    }
    return any;
}

// The event stops at the first object that handles it. That object is returned so that a down can
// record who took the press.
template <typename T, typename F>
GameObject* ExecuteUp(GameObject* go, F&& fn) {
    GameObject* target = FindHandler<T>(go);
    if (target) ExecuteOn<T>(target, fn);
    return target;
}

// Floors instead of truncating, so -0.5 falls in pixel -1 and not 0. The upper edges are
// exclusive: a clip of 0..100 contains 99.9 but not 100.
bool InClip(const PixelRect& c, Vec2 p) {
    int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    return x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
}

void HitsOfBatch(Canvas* canvas, Vec2 p, std::vector<GameObject*>& out, bool firstOnly) {
    std::vector<UIDrawItem> items;
    CollectCanvasBatch(canvas, items);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // An element that fails one of these tests is passed through, and the search goes on with
        // what lies beneath it.
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (!InClip(it->clip, p)) continue;
        if (!it->graphic->Raycast(p, it->toScreen)) continue;
        out.push_back(it->graphic->gameObject());
        if (firstOnly) return;
    }
}

std::vector<GameObject*> Hits(Vec2 p, bool firstOnly) {
    std::vector<GameObject*> out;
    FramePlan plan = Renderer::Get().BuildPlan();
    // Overlays are searched before the camera passes, which puts their hits first in the result.
    for (auto it = plan.overlays.rbegin(); it != plan.overlays.rend(); ++it) {
        // A batch that is not a canvas casts to null, for which CollectCanvasBatch adds nothing.
        HitsOfBatch(dynamic_cast<Canvas*>(it->batch), p, out, firstOnly);
        if (firstOnly && !out.empty()) return out;
    }
    for (auto pass = plan.passes.rbegin(); pass != plan.passes.rend(); ++pass) {
        for (auto it = pass->items.rbegin(); it != pass->items.rend(); ++it) {
            auto* canvas = dynamic_cast<Canvas*>(it->batch);
            // Other drawn items share this list; they are skipped and so do not shield a canvas
            // drawn beneath them.
            if (!canvas) continue;
            HitsOfBatch(canvas, p, out, firstOnly);
            if (firstOnly && !out.empty()) return out;
        }
    }
    return out;
}

}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem e;
    return e;
}

void EventSystem::Install() {
    // An id alone is not enough: if the input feed no longer has the router, it is registered
    // again.
    if (routerId_ && Input::HasRouter(routerId_)) return;
    routerId_ = Input::AddRouter([](const PointerSample& s) { EventSystem::Get().Process(s); }, 0);
}

void EventSystem::Uninstall() {
    if (routerId_) Input::RemoveRouter(routerId_);
    routerId_ = 0;
}

// Sends no events: objects that were hovered or pressed get no exit or up.
void EventSystem::Reset() { pointers_.clear(); }

GameObject* EventSystem::RaycastTop(Vec2 screen) const {
    auto v = Hits(screen, true);
    return v.empty() ? nullptr : v.front();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const { return Hits(screen, false); }

std::optional<Vec2> EventSystem::ScreenCenterOf(GameObject* go) {
    if (!go) return std::nullopt;
    auto* rt = go->GetComponent<RectTransform>();
    bool underCanvas = false;
    for (GameObject* o = go; o && !underCanvas; o = o->parent())
        for (auto* c : o->GetComponents<Canvas>()) underCanvas = underCanvas || c->enabled();
    // The canvas is checked here because ScreenMapOf returns a map even for an object outside one.
    if (!rt || !underCanvas) return std::nullopt;
    return ScreenMapOf(go).Apply(rt->rect().Center());
}

GameObject* EventSystem::pressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.press.get();
}

GameObject* EventSystem::hoveredObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.enter.get();
}

// Notifies only the ancestors that differ between the two chains, from the innermost outwards.
// Moving from child A to child B of one panel exits A and enters B, while the panel hears nothing.
void EventSystem::UpdateHover(PointerState& st, GameObject* hit) {
    GameObject* old = st.enter.get();
    if (old == hit) return;
    std::vector<GameObject*> newChain, oldChain;
    for (GameObject* o = hit; o; o = o->parent()) newChain.push_back(o);
    for (GameObject* o = old; o; o = o->parent()) oldChain.push_back(o);
    auto inChain = [](const std::vector<GameObject*>& v, GameObject* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    // Both chains are built and the new object stored before any handler runs, so handlers that
    // move objects do not change who is notified, and exit handlers already see the new
    // pointerEnter.
    st.enter = hit;
    st.data.pointerEnter = hit;
    for (GameObject* o : oldChain) {
        if (inChain(newChain, o)) break;
        ExecuteOn<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(st.data); });
    }
    for (GameObject* o : newChain) {
        if (inChain(oldChain, o)) break;
        ExecuteOn<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(st.data); });
    }
}

void EventSystem::Process(const PointerSample& s) {
    PointerState& st = pointers_[s.pointerId];
    Vec2 pos = s.screen;
    st.data.pointerId = s.pointerId;
    // A new press starts with no movement, since `last` belongs to whatever this pointer did
    // before.
    st.data.delta = st.down || s.phase != PointerPhase::Down ? pos - st.last : Vec2{};
    st.data.position = pos;
    st.data.used = false;
    st.last = pos;
    GameObject* hit = RaycastTop(pos);
    st.data.pointerCurrentRaycast = hit;
    // Must run after a change to press, rawPress or drag and before the next event, or handlers
    // would read old objects.
    auto sync = [&] {
        st.data.pointerPress = st.press.get();
        st.data.rawPointerPress = st.rawPress.get();
        st.data.pointerDrag = st.drag.get();
    };

    switch (s.phase) {
    case PointerPhase::Down: {
        UpdateHover(st, hit);
        st.down = true;
        st.data.delta = {};
        st.data.pressPosition = pos;
        st.data.eligibleForClick = true;
        st.data.dragging = false;
        st.rawPress = hit;
        // Nobody holds the press until a handler is found, so OnPointerDown sees a null
        // pointerPress but a filled rawPointerPress and pointerDrag.
        st.press = nullptr;
        st.drag = FindHandler<IDragHandler>(hit);
        sync();
        GameObject* press =
            ExecuteUp<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(st.data); });
        // An object that handles only clicks takes the press as well; without this the release
        // would find no press to match.
        if (!press) press = FindHandler<IPointerClickHandler>(hit);
        st.press = press;
        sync();
        break;
    }
    case PointerPhase::Move: {
        UpdateHover(st, hit);
        if (!st.down || !st.drag) break;
        sync();
        if (!st.data.dragging) {
            // Measured from the press and not from the last sample, so slow movement adds up. With
            // a threshold of 10, an offset of (6, 8) starts the drag and (5, 8) does not.
            Vec2 d = pos - st.data.pressPosition;
            if (d.Length() < dragThreshold) break;
            st.data.dragging = true;
            ExecuteOn<IBeginDragHandler>(st.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(st.data); });
            // An object that holds both press and drag keeps its press, so a release over it can
            // still click.
            if (st.press.get() != st.drag.get()) {
                // The drag takes over: the press ends here without a click.
                GameObject* p = st.press.get();
                st.data.eligibleForClick = false;
                ExecuteOn<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(st.data); });
                st.press = nullptr;
                sync();
            }
        }
        // The move that begins a drag also delivers its first OnDrag.
        if (st.data.dragging)
            ExecuteOn<IDragHandler>(st.drag.get(), [&](IDragHandler& h) { h.OnDrag(st.data); });
        break;
    }
    case PointerPhase::Up: {
        // A release without a known press, as after Reset, only moves the hover.
        if (!st.down) {
            UpdateHover(st, hit);
            break;
        }
        sync();
        GameObject* press = st.press.get();
        ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(st.data); });
        GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
        // Both ends are compared after climbing to a handler, so pressing a button's label and
        // releasing on its edge still clicks. The alive test is needed because OnPointerUp may
        // have destroyed the object.
        if (press && press == clickTarget && st.data.eligibleForClick && press->alive())
            ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(st.data); });
        if (st.data.dragging && st.drag)
            ExecuteOn<IEndDragHandler>(st.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(st.data); });
        // Cleared and synced before the hover update, so enter and exit handlers see a pointer
        // that has already let go.
        st.down = false;
        st.data.dragging = false;
        st.data.eligibleForClick = false;
        st.press = nullptr;
        st.rawPress = nullptr;
        st.drag = nullptr;
        sync();
        UpdateHover(st, hit);
        break;
    }
    }
}

}  // namespace engine
