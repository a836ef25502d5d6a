#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/MouseHandler2D.h"
#include "engine/physics2d/TriggerHandler2D.h"

namespace engine {

namespace {

using PairKey = std::pair<uint64_t, uint64_t>;  // collider ids, smaller first

struct Contact {
    Ref<BoxCollider2D> a, b;  // a has the smaller id
};

// Lives inside the frame hook; dies when Engine::Reset() drops the hook.
struct HookToken {};

struct World {
    std::vector<BoxCollider2D*> colliders;  // registered, in joining order
    std::map<PairKey, Contact> contacts;
    Physics2D::ScreenToWorld screenToWorld;
    bool warnedNoScreenToWorld = false;
    Ref<BoxCollider2D> pressed, hovered;
    Vec2 lastScreen;
    bool hasScreen = false;
    std::weak_ptr<HookToken> hook;
    int routerId = 0;
};

// Never freed: colliders may leave the world from destructors that run at
// process exit.
World& W() {
    static World* w = new World();
    return *w;
}

PairKey KeyOf(const BoxCollider2D* a, const BoxCollider2D* b) {
    uint64_t x = a->id(), y = b->id();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

// Components of `self`'s object that implement the handler, as handles: the
// handlers may destroy anything while they run.
template <typename H>
std::vector<Ref<Component>> HandlersOn(GameObject* go) {
    std::vector<Ref<Component>> out;
    if (!go) return out;
    for (auto* c : go->components())
        if (dynamic_cast<H*>(c)) out.emplace_back(c);
    return out;
}

void DeliverTrigger(const Ref<BoxCollider2D>& self, const Ref<BoxCollider2D>& other, bool enter) {
    BoxCollider2D* s = self.get();
    if (!s || !other) return;
    for (auto& r : HandlersOn<TriggerHandler2D>(s->gameObject())) {
        Component* c = r.get();
        BoxCollider2D* o = other.get();
        if (!c || !o) continue;
        auto* h = dynamic_cast<TriggerHandler2D*>(c);
        if (enter) h->OnTriggerEnter2D(*o);
        else h->OnTriggerExit2D(*o);
    }
}

void DeliverPair(const Contact& c, bool enter) {
    DeliverTrigger(c.a, c.b, enter);
    DeliverTrigger(c.b, c.a, enter);
}

void DeliverMouse(const Ref<BoxCollider2D>& col, void (MouseHandler2D::*fn)()) {
    BoxCollider2D* c = col.get();
    if (!c) return;
    GameObject* go = c->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    Ref<GameObject> goRef(go);
    for (auto& r : HandlersOn<MouseHandler2D>(go)) {
        Component* comp = r.get();
        if (!comp || !goRef || !goRef->activeInHierarchy()) continue;
        (dynamic_cast<MouseHandler2D*>(comp)->*fn)();
    }
}

void SetHovered(const Ref<BoxCollider2D>& hit) {
    auto& w = W();
    if (w.hovered == hit) return;
    Ref<BoxCollider2D> old = w.hovered;
    w.hovered = hit;
    DeliverMouse(old, &MouseHandler2D::OnMouseExit);
    DeliverMouse(hit, &MouseHandler2D::OnMouseEnter);
}

bool IsSensor(const BoxCollider2D* c) { return c && c->registered() && c->isTrigger; }

}  // namespace

// ---------------------------------------------------------------- setup

void Physics2D::EnsureInstalled() {
    auto& w = W();
    if (w.hook.expired()) {
        auto token = std::make_shared<HookToken>();
        w.hook = token;
        Engine::Get().AddFrameHook([token] { Physics2D::FrameStep(); }, -1000);
    }
    if (w.routerId == 0 || !Input::HasRouter(w.routerId))
        w.routerId = Input::AddRouter([](const PointerSample& s) { Physics2D::RoutePointer(s); }, 100);
}

void Physics2D::SetScreenToWorld(ScreenToWorld fn) {
    EnsureInstalled();
    W().screenToWorld = std::move(fn);
    W().warnedNoScreenToWorld = false;
}

bool Physics2D::hasScreenToWorld() { return static_cast<bool>(W().screenToWorld); }

void Physics2D::Reset() {
    auto& w = W();
    w.screenToWorld = nullptr;
    w.warnedNoScreenToWorld = false;
    w.pressed.reset();
    w.hovered.reset();
    w.hasScreen = false;
    w.lastScreen = {};
}

void Physics2D::FrameStep() {
    UpdateContacts();
    RefreshHover();
}

// ---------------------------------------------------------------- world

void Physics2D::Register(BoxCollider2D* c) {
    if (!c || c->registered_) return;
    EnsureInstalled();
    c->registered_ = true;
    W().colliders.push_back(c);
}

void Physics2D::Unregister(BoxCollider2D* c) {
    if (!c || !c->registered_) return;
    auto& w = W();
    c->registered_ = false;
    w.colliders.erase(std::remove(w.colliders.begin(), w.colliders.end(), c), w.colliders.end());
    // Take every contact of this collider out first: the handlers may switch
    // other colliders off while they run.
    std::vector<Contact> gone;
    const uint64_t id = c->id();
    for (auto it = w.contacts.begin(); it != w.contacts.end();) {
        if (it->first.first == id || it->first.second == id) {
            gone.push_back(it->second);
            it = w.contacts.erase(it);
        } else {
            ++it;
        }
    }
    Ref<BoxCollider2D> self(c);
    for (auto& contact : gone) {
        Ref<BoxCollider2D> other = contact.a == c ? contact.b : contact.a;
        // The collider being switched off hears first, then the other side.
        DeliverTrigger(self, other, false);
        DeliverTrigger(other, self, false);
    }
}

void Physics2D::Forget(BoxCollider2D* c) {
    if (!c || !c->registered_) return;
    auto& w = W();
    c->registered_ = false;
    w.colliders.erase(std::remove(w.colliders.begin(), w.colliders.end(), c), w.colliders.end());
    const uint64_t id = c->id();
    for (auto it = w.contacts.begin(); it != w.contacts.end();) {
        if (it->first.first == id || it->first.second == id) it = w.contacts.erase(it);
        else ++it;
    }
}

void Physics2D::UpdateContacts() {
    auto& w = W();
    struct Sensor {
        BoxCollider2D* c;
        Bounds2D b;
        const GameObject* go;
    };
    std::vector<Sensor> sensors;
    sensors.reserve(w.colliders.size());
    for (auto* c : w.colliders)
        if (c->isTrigger) sensors.push_back({c, c->bounds(), c->gameObject()});

    // Sweep along x: after sorting by left edge, a sensor can only overlap the
    // ones that start before its right edge.
    std::sort(sensors.begin(), sensors.end(), [](const Sensor& a, const Sensor& b) { return a.b.min.x < b.b.min.x; });
    struct Pair {
        PairKey key;
        BoxCollider2D *a, *b;  // a has the smaller id
    };
    std::vector<Pair> now;
    for (size_t i = 0; i < sensors.size(); ++i) {
        const Sensor& a = sensors[i];
        for (size_t j = i + 1; j < sensors.size(); ++j) {
            const Sensor& b = sensors[j];
            if (b.b.min.x >= a.b.max.x - Bounds2D::kTouchMargin) break;
            if (a.go == b.go || !a.b.Overlaps(b.b)) continue;
            if (a.c->id() < b.c->id()) now.push_back({{a.c->id(), b.c->id()}, a.c, b.c});
            else now.push_back({{b.c->id(), a.c->id()}, b.c, a.c});
        }
    }
    std::sort(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

    // Both lists are in key order: one merge finds what ended and what began.
    std::vector<Contact> ended, started;
    auto it = w.contacts.begin();
    size_t k = 0;
    while (it != w.contacts.end() || k < now.size()) {
        if (k == now.size() || (it != w.contacts.end() && it->first < now[k].key)) {
            ended.push_back(it->second);
            it = w.contacts.erase(it);
        } else if (it == w.contacts.end() || now[k].key < it->first) {
            started.push_back({Ref<BoxCollider2D>(now[k].a), Ref<BoxCollider2D>(now[k].b)});
            ++k;
        } else {
            ++it;
            ++k;
        }
    }
    for (auto& c : ended) DeliverPair(c, false);

    // Handlers of earlier pairs may switch off or destroy later colliders.
    for (auto& c : started) {
        BoxCollider2D* a = c.a.get();
        BoxCollider2D* b = c.b.get();
        if (!IsSensor(a) || !IsSensor(b)) continue;
        PairKey key = KeyOf(a, b);
        if (w.contacts.count(key)) continue;
        w.contacts[key] = c;
        DeliverTrigger(c.a, c.b, true);
        // The first side's handler may have ended the pair already.
        if (w.contacts.count(key)) DeliverTrigger(c.b, c.a, true);
    }
}

bool Physics2D::IsTouching(const BoxCollider2D& a, const BoxCollider2D& b) {
    return W().contacts.count(KeyOf(&a, &b)) > 0;
}

int Physics2D::contactCount() { return static_cast<int>(W().contacts.size()); }

std::vector<BoxCollider2D*> Physics2D::colliders() { return W().colliders; }

// ---------------------------------------------------------------- pointer

BoxCollider2D* Physics2D::PointerTargetAt(Vec2 world) {
    BoxCollider2D* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    for (auto* c : W().colliders) {
        if (c->isTrigger || !c->isActiveAndEnabled()) continue;
        if (!c->bounds().Contains(world)) continue;
        float z = c->worldZ();
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

BoxCollider2D* Physics2D::pressedCollider() { return W().pressed.get(); }
BoxCollider2D* Physics2D::hoveredCollider() { return W().hovered.get(); }

void Physics2D::RoutePointer(const PointerSample& s) {
    if (s.pointerId != 0) return;
    auto& w = W();
    if (!w.screenToWorld) {
        if (!w.warnedNoScreenToWorld) {
            Log::Warning("Physics2D: no screen-to-world conversion installed; pointer input reaches no collider");
            w.warnedNoScreenToWorld = true;
        }
        return;
    }
    w.lastScreen = s.screen;
    w.hasScreen = true;
    Vec3 world = w.screenToWorld(s.screen);
    Ref<BoxCollider2D> hit(PointerTargetAt(world.xy()));
    SetHovered(hit);
    switch (s.phase) {
    case PointerPhase::Down:
        w.pressed = hit;
        DeliverMouse(hit, &MouseHandler2D::OnMouseDown);
        break;
    case PointerPhase::Up: {
        Ref<BoxCollider2D> pressed = w.pressed;
        w.pressed.reset();
        DeliverMouse(pressed, &MouseHandler2D::OnMouseUp);
        if (pressed && pressed == hit) DeliverMouse(pressed, &MouseHandler2D::OnMouseUpAsButton);
        break;
    }
    case PointerPhase::Move:
        break;
    }
}

void Physics2D::RefreshHover() {
    auto& w = W();
    if (!w.hasScreen || !w.screenToWorld) return;
    Vec3 world = w.screenToWorld(w.lastScreen);
    SetHovered(Ref<BoxCollider2D>(PointerTargetAt(world.xy())));
}

}  // namespace engine
