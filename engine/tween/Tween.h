#pragma once
// Handles to tweens and sequences. A handle is a weak reference: it stays
// safe to use after its tween has finished or been killed (it then reads
// inactive and every call does nothing). Settings return the handle, so they
// chain:
//
//   tween::LocalMove(tile, {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad).OnComplete([this] { Land(); });
//
// Delay, loops, relative and From take effect only before the tween starts
// (after its delay); delay, loops and the time mode no longer change once the
// tween is inside a sequence.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

template <typename Self>
class TweenControls {
public:
    using Callback = std::function<void()>;

    // Alive: not finished, killed or dead with its target or link.
    bool IsActive() const {
        auto c = Core();
        return c && c->active();
    }
    // Active and not paused.
    bool IsPlaying() const {
        auto c = Core();
        return c && c->active() && !c->paused();
    }
    explicit operator bool() const { return IsActive(); }

    // Seconds before the tween starts (once, not per loop).
    Self& SetDelay(float seconds) { return With([&](auto& c) { c.SetDelay(seconds); }); }
    // Number of plays; -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](auto& c) { c.SetLoops(loops, type); });
    }
    // true: advances with unscaled time (ignores the time scale).
    Self& SetUpdate(bool ignoreTimeScale) { return With([&](auto& c) { c.SetIgnoreTimeScale(ignoreTimeScale); }); }
    // Dies (silently) when `owner` is destroyed; also killed by tween::Kill(owner).
    Self& SetLink(Object* owner) { return With([&](auto& c) { c.SetLink(owner); }); }

    // When the tween starts, after its delay.
    Self& OnStart(Callback cb) { return With([&](auto& c) { c.onStart = std::move(cb); }); }
    // After every change of the animated value.
    Self& OnUpdate(Callback cb) { return With([&](auto& c) { c.onUpdate = std::move(cb); }); }
    // When the last loop ends (never for endless tweens unless completed).
    Self& OnComplete(Callback cb) { return With([&](auto& c) { c.onComplete = std::move(cb); }); }
    // When the tween dies by a kill or after completing; not when it dies
    // with its target or link.
    Self& OnKill(Callback cb) { return With([&](auto& c) { c.onKill = std::move(cb); }); }

    Self& Pause() { return With([](auto& c) { c.Pause(); }); }
    Self& Play() { return With([](auto& c) { c.Play(); }); }
    // Jumps to the end value (for endless tweens: the end of the current
    // loop), fires OnComplete, and the tween dies.
    void Complete() {
        if (auto c = Core()) c->Complete();
    }
    // Dies, firing OnKill; with `complete` it first completes.
    void Kill(bool complete = false) {
        if (auto c = Core()) c->Kill(complete);
    }

    // Seconds played since the delay ended (over all loops, or in this loop).
    float Elapsed(bool includeLoops = true) const {
        auto c = Core();
        if (!c) return 0;
        return static_cast<float>(includeLoops ? c->Position() : c->LoopPosition());
    }
    // Length of one loop, or of all loops (infinite when endless); no delay.
    float Duration(bool includeLoops = true) const {
        auto c = Core();
        if (!c) return 0;
        return static_cast<float>(includeLoops ? c->FullDuration() : c->LoopDuration());
    }
    float Delay() const {
        auto c = Core();
        return c ? c->delay() : 0;
    }

    // The shared state behind the handle (used inside the library).
    std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

protected:
    TweenControls() = default;
    explicit TweenControls(const std::shared_ptr<detail::TweenCore>& c) : core_(c) {}

    template <typename F>
    Self& With(F&& f) {
        if (auto c = Core()) f(*c);
        return static_cast<Self&>(*this);
    }

private:
    std::weak_ptr<detail::TweenCore> core_;
};

// A single tween: a property, a plain value or a punch.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<detail::TweenCore>& c) : TweenControls(c) {}

    Tween& SetEase(Ease ease) { return With([&](auto& c) { c.SetEase(ease); }); }
    // The end value is an offset from the value the tween starts from.
    // (No effect on punches, which are always offsets.)
    Tween& SetRelative(bool on = true);
    // Plays from the given value to the current one: the property jumps to the
    // given value (or current + given when relative) now.
    Tween& From(bool relative = false);
};

}  // namespace engine
