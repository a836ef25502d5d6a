#pragma once
// Owns every live top-level tween and sequence and advances them once per
// frame, in a frame hook of order kFrameHookOrder: after LateUpdate, before
// frame hooks of higher order (rendering, input). A tween created during a
// frame is first advanced in the next frame, with that frame's delta time.
//
// The hook is installed by the first tween created and again after an engine
// reset (which drops hooks); tweens left over from before a reset die
// silently, without callbacks, the next time the manager is used.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class TweenManager {
public:
    static constexpr int kFrameHookOrder = -100;

    static TweenManager& Get();

    // Registers a new tween; it is first advanced in the next frame.
    void Add(const std::shared_ptr<TweenCore>& t);
    // Kills the tweens whose target or link is `obj`; returns how many.
    int KillTarget(const Object* obj, bool complete);
    // Live top-level tweens and sequences (nested tweens not counted).
    int Count();
    // Every tween dies silently.
    void KillAll();
    // Whether a tween is running now (alive, not paused, its clock moving).
    bool Busy() const;

private:
    TweenManager() = default;
    void Update();
    void EnsureDriver();
    bool DriverLost() const;
    void Purge();

    std::vector<std::shared_ptr<TweenCore>> live_;
    std::weak_ptr<int> driverToken_;
    bool updating_ = false;
};

}  // namespace engine::detail
