#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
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

    // Broad phase: a uniform grid of cells the typical sensor's size; each
    // sensor is listed in every cell its rectangle reaches, and only sensors
    // sharing a cell are compared. Sensors are taken in id order and each
    // collects its partners of higher id, so the pairs come out in key order
    // with no sort of the whole list.
    std::sort(sensors.begin(), sensors.end(), [](const Sensor& a, const Sensor& b) { return a.c->id() < b.c->id(); });
    struct Pair {
        PairKey key;
        BoxCollider2D *a, *b;  // a has the smaller id
    };
    std::vector<Pair> now;
    if (sensors.size() >= 2) {
        float extent = 0;
        for (auto& sn : sensors) extent += std::max(sn.b.max.x - sn.b.min.x, sn.b.max.y - sn.b.min.y);
        extent /= static_cast<float>(sensors.size());
        float cell = std::isfinite(extent) && extent > 1e-3f ? extent : 1.0f;
        const float inv = 1.0f / cell;
        // Cell coordinates, clamped so huge or broken rectangles stay bounded.
        auto cellOf = [inv](float v) {
            float c = std::floor(v * inv);
            if (!(c > -1e6f)) return -1000000;
            if (c > 1e6f) return 1000000;
            return static_cast<int>(c);
        };
        struct Span {
            int x0, y0, x1, y1;
            bool wide = false;  // reaches past the clamp: compared with every sensor
        };
        std::vector<Span> spans(sensors.size());
        // Each sensor's cells, and every cell's sensors in buckets chosen by a
        // hash of the cell (a bucket may hold other cells too: they are told
        // apart by their spans). Buckets list their sensors in index order.
        constexpr int kMaxCellsPerSide = 64;  // past that a sensor counts as wide
        size_t entries = 0;
        for (uint32_t i = 0; i < sensors.size(); ++i) {
            const Bounds2D& bb = sensors[i].b;
            Span sp{cellOf(bb.min.x), cellOf(bb.min.y), cellOf(bb.max.x), cellOf(bb.max.y)};
            if (sp.x1 - sp.x0 > kMaxCellsPerSide || sp.y1 - sp.y0 > kMaxCellsPerSide) sp.wide = true;
            else entries += static_cast<size_t>(sp.x1 - sp.x0 + 1) * (sp.y1 - sp.y0 + 1);
            spans[i] = sp;
        }
        size_t buckets = 16;
        while (buckets < entries) buckets *= 2;
        const size_t mask = buckets - 1;
        auto bucketOf = [mask](int x, int y) {
            uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B97F4A7C15ull ^
                         static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full;
            return static_cast<size_t>((h ^ (h >> 29)) & mask);
        };
        std::vector<uint32_t> start(buckets + 1, 0), members(entries);
        std::vector<uint32_t> wide;
        for (uint32_t i = 0; i < sensors.size(); ++i) {
            const Span& sp = spans[i];
            if (sp.wide) {
                wide.push_back(i);
                continue;
            }
            for (int x = sp.x0; x <= sp.x1; ++x)
                for (int y = sp.y0; y <= sp.y1; ++y) ++start[bucketOf(x, y) + 1];
        }
        for (size_t k = 0; k < buckets; ++k) start[k + 1] += start[k];
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (uint32_t i = 0; i < sensors.size(); ++i) {
            const Span& sp = spans[i];
            if (sp.wide) continue;
            for (int x = sp.x0; x <= sp.x1; ++x)
                for (int y = sp.y0; y <= sp.y1; ++y) members[fill[bucketOf(x, y)]++] = i;
        }
        std::vector<uint32_t> found;
        for (uint32_t i = 0; i < sensors.size(); ++i) {
            found.clear();
            const Sensor& a = sensors[i];
            const Span& sp = spans[i];
            auto consider = [&](uint32_t j) {
                const Sensor& b = sensors[j];
                if (a.go != b.go && a.b.Overlaps(b.b)) found.push_back(j);
            };
            if (sp.wide) {
                for (uint32_t j = i + 1; j < sensors.size(); ++j) consider(j);
            } else {
                for (int x = sp.x0; x <= sp.x1; ++x)
                    for (int y = sp.y0; y <= sp.y1; ++y) {
                        size_t k = bucketOf(x, y);
                        const uint32_t* first = members.data() + start[k];
                        const uint32_t* last = members.data() + start[k + 1];
                        for (const uint32_t* m = std::upper_bound(first, last, i); m != last; ++m) {
                            if (m != first && m[-1] == *m) continue;  // two of its cells share the bucket
                            const Span& o = spans[*m];
                            // Another cell of the same bucket, or a pair sharing
                            // several cells: a pair is taken only in the cell of
                            // the lower left corner of its common part.
                            if (std::max(sp.x0, o.x0) != x || std::max(sp.y0, o.y0) != y || o.x1 < x || o.y1 < y)
                                continue;
                            consider(*m);
                        }
                    }
                for (uint32_t j : wide)
                    if (j > i) consider(j);
                std::sort(found.begin(), found.end());
            }
            for (uint32_t j : found) now.push_back({{a.c->id(), sensors[j].c->id()}, a.c, sensors[j].c});
        }
    }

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
