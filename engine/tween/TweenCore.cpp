/*
 * Runs the clock and life cycle shared by single tweens and sequences. A top-level tween collects
 * time in Advance, waits out its delay, then goes through GotoTop to Render and Finish; a nested
 * one is given its position by the parent through NestedGoto. User callbacks may kill the tween or
 * destroy its objects, so its state is checked again after they run.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine::detail {

void TweenCore::SetDelay(float seconds) {
    // The delay is also locked once time has been counted, even if it has not run out yet.
    if (started_ || nested_ || elapsed_ > 0) return;
    delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (started_ || nested_) return;
    // Leaves loops_ at -1 or at least 1: -5 becomes -1, and 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenCore::SetIgnoreTimeScale(bool on) {
    if (nested_) return;
    ignoreTimeScale_ = on;
}

void TweenCore::SetTarget(const Ref<Object>& target) {
    // Remembers that a target was given, so Bound() can tell a destroyed target from none at all.
    // targetKey_ is only compared, in Matches(), and not dereferenced.
    hasTarget_ = target.raw_cell() != nullptr;
    target_ = target;
    targetKey_ = target.get();
}

void TweenCore::SetLink(Object* owner) {
    hasLink_ = owner != nullptr;
    link_ = owner;
    linkKey_ = owner;
}

bool TweenCore::Matches(const Object* obj) const {
    return obj && ((hasTarget_ && targetKey_ == obj) || (hasLink_ && linkKey_ == obj));
}

double TweenCore::FullDuration() const {
    double d = LoopDuration();
    // Tested before the endless case, so an endless tween with zero-length loops has length 0 and
    // finishes.
    if (d <= 0) return 0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return d * loops_;
}

double TweenCore::LoopPosition() const {
    long long loop;
    double phase;
    LoopAt(position_, loop, phase);
    return phase;
}

void TweenCore::LoopAt(double pos, long long& loop, double& phase) const {
    double d = LoopDuration();
    if (d <= 0) {
        loop = loops_ > 0 ? loops_ - 1 : 0;
        phase = 0;
        return;
    }
    // With d = 2, position 2 gives loop 0 and phase 2, while 2.5 gives loop 1 and phase 0.5.
    // Position 0 gives -1, hence the clamp below.
    loop = static_cast<long long>(std::ceil((pos - kTweenEps) / d)) - 1;
    if (loop < 0) loop = 0;
    if (loops_ > 0 && loop > loops_ - 1) loop = loops_ - 1;
    phase = std::clamp(pos - static_cast<double>(loop) * d, 0.0, d);
}

bool TweenCore::Bound() const { return (!hasTarget_ || target_) && (!hasLink_ || link_); }

bool TweenCore::CheckBound() {
    if (Bound()) return true;
    DieSilently();
    return false;
}

void TweenCore::DieSilently() {
    if (!active_) return;
    active_ = false;
    OnDeactivated();
}

bool TweenCore::StillRunning() {
    if (!active_) return false;
    return CheckBound();
}

void TweenCore::Fire(const Callback& cb) {
    if (!cb) return;
    // A copy: the callback may replace itself or kill the tween.
    Callback copy = cb;
    copy();
}

bool TweenCore::DoStart(bool fire) {
    Startup();
    // Set before onStart runs, so that callback can no longer change the delay or loops.
    started_ = true;
    if (fire) Fire(onStart);
    return StillRunning();
}

void TweenCore::Advance(double dt) {
    if (!active_ || paused_ || nested_) return;
    // Keeps the tween alive if a callback drops the last other reference to it.
    auto keep = shared_from_this();
    if (!CheckBound()) return;
    elapsed_ += dt;
    if (!started_) {
        if (elapsed_ + kTweenEps < delay_) return;
        if (!DoStart(true)) return;
    }
    // Time beyond the delay is kept: a delay of 0.5 with 0.52 elapsed starts at 0.02.
    GotoTop(std::max(0.0, elapsed_ - delay_));
}

void TweenCore::GotoTop(double pos) {
    double full = FullDuration();
    bool done = pos + kTweenEps >= full;
    if (done) pos = full;
    position_ = pos;
    rendering_ = true;
    Render(pos, true);
    rendering_ = false;
    if (!StillRunning()) return;
    if (completeRequested_) {
        // Complete() asked for from inside this tween's own rendering.
        completeRequested_ = false;
        RenderEnd();
        if (StillRunning()) Finish();
        return;
    }
    Fire(onUpdate);
    if (!StillRunning()) return;
    if (done) Finish();
}

void TweenCore::RenderEnd() {
    if (loops_ > 0) {
        position_ = FullDuration();
    } else {
        long long loop;
        double phase;
        LoopAt(position_, loop, phase);
        // With loops of 2 seconds, position 2.5 is in loop 1 and jumps to 4.
        position_ = static_cast<double>(loop + 1) * LoopDuration();
    }
    Render(position_, false);
}

void TweenCore::Finish() {
    Fire(onComplete);
    // If onComplete killed the tween, Kill() has already dealt with onKill, which must not fire
    // twice.
    if (!active_) return;
    active_ = false;
    OnDeactivated();
    if (Bound()) Fire(onKill);
}

void TweenCore::Complete() {
    if (!active_ || completing_) return;
    if (nested_) {
        Log::Warning("tween: a tween inside a sequence is completed by its sequence only");
        return;
    }
    if (rendering_) {
        // Left for GotoTop to carry out once Render has returned, so rendering is not re-entered.
        completeRequested_ = true;
        return;
    }
    auto keep = shared_from_this();
    if (!CheckBound()) return;
    completing_ = true;
    if (!started_ && !DoStart(true)) return;
    rendering_ = true;
    RenderEnd();
    rendering_ = false;
    if (!StillRunning()) return;
    Finish();
}

void TweenCore::Kill(bool complete) {
    if (!active_) return;
    if (nested_) {
        Log::Warning("tween: a tween inside a sequence is killed with its sequence only");
        return;
    }
    if (complete) {
        Complete();
        return;
    }
    auto keep = shared_from_this();
    active_ = false;
    OnDeactivated();
    if (Bound()) Fire(onKill);
}

void TweenCore::MarkNested() {
    nested_ = true;
    // An endless tween would have an infinite duration, and the parent uses that duration to place
    // the item's end.
    if (loops_ < 0) {
        Log::Warning("tween: endless loops inside a sequence play once");
        loops_ = 1;
    }
}

void TweenCore::NestedGoto(double pos, bool fire) {
    if (!active_) return;
    if (!started_ && !DoStart(fire)) return;
    double full = FullDuration();
    pos = std::clamp(pos, 0.0, full);
    bool atEnd = pos + kTweenEps >= full;
    if (atEnd) pos = full;
    position_ = pos;
    Render(pos, fire);
    if (!active_) return;
    if (fire) Fire(onUpdate);
    if (!active_) return;
    // Leaving the end re-arms onComplete, so it fires once per arrival and not on each update
    // spent there.
    if (!atEnd) {
        endFired_ = false;
    } else if (!endFired_) {
        endFired_ = true;
        if (fire) Fire(onComplete);
    }
}

}  // namespace engine::detail
