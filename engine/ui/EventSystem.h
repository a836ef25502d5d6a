#pragma once
// Routes pointer samples to the canvas UI: each sample goes to the topmost
// raycast-target element under the point (the last one drawn), through
// groups that block raycasts and inside masks. Down goes to the first handler
// of down (else of click) from the hit object upwards; up goes to the pressed
// object wherever the release happens; click only when the release is over
// the same object; enter and exit follow the hovered object; drags begin once
// the pointer moved dragThreshold pixels from the press, and a drag taken by
// another object than the pressed one cancels the press (no click).
#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class EventSystem {
public:
    static EventSystem& Get();

    float dragThreshold = 10;  // pixels

    // Registers the UI router with the input feed; does nothing when it is
    // registered already. Canvases call it when they wake.
    void Install();
    void Uninstall();
    bool installed() const { return routerId_ != 0; }

    // Handles one pointer sample (the input router calls this).
    void Process(const PointerSample& s);

    // The topmost raycast-target element's object under a screen point.
    GameObject* RaycastTop(Vec2 screen) const;
    // Every raycast-target object under the point, topmost first.
    std::vector<GameObject*> RaycastAll(Vec2 screen) const;
    // The screen point at the centre of a UI object's rectangle (for taps by
    // path); nothing when the object has no rectangle under a canvas.
    static std::optional<Vec2> ScreenCenterOf(GameObject* go);

    // The object holding the press of a pointer (null when none).
    GameObject* pressedObject(int pointerId = 0) const;
    GameObject* hoveredObject(int pointerId = 0) const;

    // Forgets every pointer's state (scene changes, tests).
    void Reset();

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> press, rawPress, drag, enter;
        bool down = false;
        Vec2 last;
    };
    void UpdateHover(PointerState& st, GameObject* hit);
    int routerId_ = 0;
    std::map<int, PointerState> pointers_;
};

// The first object from `go` upwards with an enabled component of interface
// T; null when none.
template <typename T>
GameObject* FindHandler(GameObject* go) {
    for (GameObject* o = go; o; o = o->parent())
        for (Component* c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<T*>(c)) return o;
    return nullptr;
}

}  // namespace engine
