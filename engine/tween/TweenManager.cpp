/*
 * Keeps the list of live tweens and steps it from an engine frame hook. Add makes sure the hook
 * exists, stamps the tween with the current frame and appends it; Update advances the eligible
 * ones, then drops those that are dead or nested. The hook's lambda owns a shared token and the
 * manager holds a weak pointer to it, so an expired token shows that the hook has been dropped.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::detail {

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

bool TweenManager::DriverLost() const { return driverToken_.expired(); }

bool TweenManager::Busy() const {
    if (DriverLost()) return false;
    const bool timeRuns = Engine::Get().timeScale() > 0;
    for (auto& t : live_)
        if (t->active() && !t->nested() && !t->paused() && (timeRuns || t->ignoresTimeScale())) return true;
    return false;
}

void TweenManager::EnsureDriver() {
    // A running tween changes something every frame: idle loops keep stepping.
    static const int busyCheck = Engine::AddBusyCheck([] { return TweenManager::Get().Busy(); });
    (void)busyCheck;
    if (!DriverLost()) return;
    // No hook: first use, or the engine was reset and dropped it together with
    // the world the old tweens belonged to.
    Purge();
    auto token = std::make_shared<int>(0);
    driverToken_ = token;
    Engine::Get().AddFrameHook([token] { TweenManager::Get().Update(); }, kFrameHookOrder);
}

void TweenManager::Purge() {
    for (auto& t : live_) t->DieSilently();
    // During Update the list is still being walked, so entries are just marked dead here and
    // Update's own erase removes them.
    if (!updating_) live_.clear();
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& t) {
    EnsureDriver();
    t->set_createdFrame(Engine::Get().frameCount());
    live_.push_back(t);
}

void TweenManager::Update() {
    Engine& eng = Engine::Get();
    long long frame = eng.frameCount();
    double dt = eng.deltaTime();
    double udt = eng.unscaledDeltaTime();
    updating_ = true;
    // Tweens appended by callbacks lie beyond this count and wait for a later frame. The second
    // bound in the loop covers a list that became shorter.
    size_t n = live_.size();
    for (size_t i = 0; i < n && i < live_.size(); ++i) {
        // A copy of the pointer keeps the tween alive and reachable if a callback adds another one
        // and live_ reallocates.
        std::shared_ptr<TweenCore> t = live_[i];
        if (!t->active() || t->nested() || t->createdFrame() >= frame) continue;
        t->Advance(t->ignoresTimeScale() ? udt : dt);
    }
    updating_ = false;
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](auto& t) { return !t->active() || t->nested(); }),
                live_.end());
}

int TweenManager::KillTarget(const Object* obj, bool complete) {
    if (!obj || DriverLost()) return 0;
    // Matches are gathered before the first kill, since a callback run by Kill may change live_.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto& t : live_)
        if (t->active() && !t->nested() && t->Matches(obj)) hits.push_back(t);
    int killed = 0;
    for (auto& t : hits) {
        if (!t->active()) continue;  // an earlier kill's callback got it first
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Count() {
    if (DriverLost()) {
        Purge();
        return 0;
    }
    int n = 0;
    for (auto& t : live_)
        if (t->active() && !t->nested() && t->CheckBound()) ++n;
    return n;
}

void TweenManager::KillAll() { Purge(); }

}  // namespace engine::detail
