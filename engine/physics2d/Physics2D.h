#pragma once
// The 2D world of box colliders: trigger overlaps and per-collider pointer
// events. Colliders join it when they are enabled on an active object and
// leave it when they are switched off.
//
// Frame order. Physics2D installs itself on first use (again after an
// Engine::Reset()):
//   - a pointer router on Input (order 100, after the UI's): each sample of the
//     primary pointer is routed at once, in the feeding call;
//   - a frame hook (order -1000: after LateUpdate, before drawing) that runs
//     the contact pass and then re-tests which collider is under a resting
//     pointer, so colliders that move, appear or vanish under it get their
//     enter and exit.
// The contact pass compares the overlaps of all triggers in the world with the
// known contacts: pairs that stopped overlapping report exit (both sides),
// pairs that started report enter (both sides, the lower collider id first).
// A trigger switched on, moved or resized during a frame therefore reports its
// enters at the end of that frame, once every component of a newly activated
// object has woken. Switching a trigger off reports its exits at once, in that
// call. Two colliders on the same object never pair.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D;
struct PointerSample;

class Physics2D {
public:
    // Screen point (pixels, origin bottom left) to world point; the main
    // camera installs it. Without it pointer samples reach no collider.
    using ScreenToWorld = std::function<Vec3(Vec2)>;
    static void SetScreenToWorld(ScreenToWorld fn);
    static bool hasScreenToWorld();

    // Runs the contact pass now (it also runs once per frame).
    static void UpdateContacts();

    // The collider that a pointer at this world point reaches: enabled,
    // non-trigger, on an active object, its rectangle containing the point
    // (edges included), with the smallest world z; on equal z the one that
    // joined the world first. Null when none.
    static BoxCollider2D* PointerTargetAt(Vec2 world);

    // Whether the two triggers are currently in contact (entered, not exited).
    static bool IsTouching(const BoxCollider2D& a, const BoxCollider2D& b);
    static int contactCount();
    // Colliders in the world, in the order they joined it.
    static std::vector<BoxCollider2D*> colliders();
    // The collider pressed by the primary pointer and not yet released, and
    // the one under it.
    static BoxCollider2D* pressedCollider();
    static BoxCollider2D* hoveredCollider();

    // Forgets the pointer state and the screen-to-world function (tests).
    static void Reset();

private:
    friend class BoxCollider2D;
    static void Register(BoxCollider2D* c);
    static void Unregister(BoxCollider2D* c);
    static void Forget(BoxCollider2D* c);
    static void EnsureInstalled();
    static void RoutePointer(const PointerSample& s);
    static void RefreshHover();
    static void FrameStep();
};

}  // namespace engine
