#pragma once
// Internal state shared by every kind of tween: timing (delay, loops, scaled
// or unscaled time), callbacks, the objects it depends on, and the driving
// either by the tween manager (top-level tweens) or by a parent sequence
// (nested tweens). Users work with the Tween and Sequence handles.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

// Time tolerance of the library: positions within this of a time count as
// having reached it, so float frame times never miss an end or a callback.
inline constexpr double kTweenEps = 1e-5;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;
    virtual ~TweenCore() = default;

    // ---- settings (delay, loops and time mode are fixed once started or nested)
    void SetEase(Ease e) { ease_ = e; }
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetIgnoreTimeScale(bool on);
    // The animated object: the tween never touches it once it is destroyed and
    // dies with it, silently.
    void SetTarget(const Ref<Object>& target);
    // An owning object the tween dies with (silently), like its target.
    void SetLink(Object* owner);
    Callback onStart, onUpdate, onComplete, onKill;

    Ease ease() const { return ease_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    bool active() const { return active_; }
    bool started() const { return started_; }
    bool paused() const { return paused_; }
    bool nested() const { return nested_; }
    long long createdFrame() const { return createdFrame_; }
    void set_createdFrame(long long f) { createdFrame_ = f; }
    // Whether `obj` is the tween's target or link.
    bool Matches(const Object* obj) const;

    // ---- time
    virtual double LoopDuration() const = 0;
    // All loops; infinite when endless.
    double FullDuration() const;
    // Time played since the delay ended, over all loops, and within the loop.
    double Position() const { return position_; }
    double LoopPosition() const;

    // ---- liveness
    // Target and link alive (and, for sequences, those of every nested tween).
    virtual bool Bound() const;
    // Bound(); a tween that is not dies silently (no callbacks).
    bool CheckBound();
    // Deactivates without callbacks (dead objects, engine reset).
    void DieSilently();

    // ---- top-level control
    void Advance(double dt);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Jumps to the end (the end of the current loop when endless), fires
    // OnComplete, then dies (OnKill).
    void Complete();
    // Dies firing OnKill; with `complete`, Complete() first.
    void Kill(bool complete);

    // ---- driving by a parent sequence
    bool CanJoinSequence() const { return active_ && !nested_ && !started_ && elapsed_ == 0; }
    void MarkNested();
    // Puts the tween at `pos` (0..FullDuration). `fire` runs its callbacks
    // (and a nested sequence's inserted callbacks); off when jumping.
    void NestedGoto(double pos, bool fire);
    // Back to position 0 without callbacks, ready to be played again.
    virtual void Rewind() = 0;

protected:
    // Captures the start values; runs once, when the tween starts.
    virtual void Startup() = 0;
    // Puts the animated state at `pos` (0..FullDuration).
    virtual void Render(double pos, bool fire) = 0;
    // Puts the state at the end of the last loop (of the current one when endless).
    virtual void RenderEnd();
    virtual void OnDeactivated() {}

    // The loop a position falls in and the time within it; a position on a
    // loop boundary is the end of the earlier loop.
    void LoopAt(double pos, long long& loop, double& phase) const;
    void Fire(const Callback& cb);
    // Active and bound; a tween whose objects died is deactivated.
    bool StillRunning();

    Ease ease_ = Ease::OutQuad;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool active_ = true;
    bool started_ = false;
    double position_ = 0;
    bool endFired_ = false;

private:
    bool DoStart(bool fire);
    void GotoTop(double pos);
    void Finish();

    Ref<Object> target_, link_;
    const Object* targetKey_ = nullptr;
    const Object* linkKey_ = nullptr;
    bool hasTarget_ = false, hasLink_ = false;
    bool paused_ = false;
    bool nested_ = false;
    bool rendering_ = false;
    bool completeRequested_ = false;
    bool completing_ = false;
    double elapsed_ = 0;
    long long createdFrame_ = 0;
};

}  // namespace engine::detail
