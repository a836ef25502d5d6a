#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine::detail {

bool SequenceCore::Open(const char* op) {
    if (!active_) {
        Log::Error(std::string("Sequence::") + op + ": the sequence is no longer active");
        return false;
    }
    if (started_ || nested()) {
        Log::Error(std::string("Sequence::") + op + ": the sequence has started or is inside another sequence");
        return false;
    }
    return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& t, const char* op) {
    if (!Open(op)) return false;
    if (!t || t.get() == this || !t->CanJoinSequence()) {
        Log::Error(std::string("Sequence::") + op +
                   ": the tween is missing, killed, already playing or inside a sequence");
        return false;
    }
    t->MarkNested();
    return true;
}

void SequenceCore::AddTween(double at, const std::shared_ptr<TweenCore>& t) {
    Item it;
    it.start = at + t->delay();
    it.end = it.start + t->FullDuration();
    it.tween = t;
    lastAt_ = at;
    length_ = std::max(length_, it.end);
    items_.push_back(std::move(it));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& t) {
    if (!Adopt(t, "Append")) return false;
    AddTween(length_, t);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& t) {
    if (!Adopt(t, "Join")) return false;
    AddTween(lastAt_, t);
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& t) {
    if (!Adopt(t, "Insert")) return false;
    AddTween(std::isfinite(at) && at > 0 ? at : 0, t);
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& t) {
    if (!Adopt(t, "Prepend")) return false;
    double span = t->delay() + t->FullDuration();
    for (auto& it : items_) {
        it.start += span;
        it.end += span;
    }
    length_ += span;
    lastAt_ = 0;
    Item it;
    it.start = t->delay();
    it.end = span;
    it.tween = t;
    items_.insert(items_.begin(), std::move(it));
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!Open("AppendInterval")) return false;
    if (std::isfinite(seconds) && seconds > 0) length_ += seconds;
    return true;
}

bool SequenceCore::AppendCallback(Callback cb) { return InsertCallback(length_, std::move(cb)); }

bool SequenceCore::InsertCallback(double at, Callback cb) {
    if (!Open("InsertCallback")) return false;
    Item it;
    it.start = it.end = std::isfinite(at) && at > 0 ? at : 0;
    it.callback = std::move(cb);
    lastAt_ = it.start;
    length_ = std::max(length_, it.start);
    items_.push_back(std::move(it));
    return true;
}

bool SequenceCore::Bound() const {
    if (!TweenCore::Bound()) return false;
    for (auto& it : items_)
        if (it.tween && !it.tween->Bound()) return false;
    return true;
}

void SequenceCore::OnDeactivated() {
    for (auto& it : items_)
        if (it.tween) it.tween->DieSilently();
}

void SequenceCore::Startup() {
    // Items play in the order of their start times; items that start together
    // in the order they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Render(double pos, bool fire) {
    double d = length_;
    if (d <= kTweenEps) {
        // An instant sequence: everything happens on its first update.
        if (fresh_) PassTo(d, fire);
        return;
    }
    long long target;
    double phase;
    double full = FullDuration();
    if (pos + kTweenEps >= full) {
        target = loops_ - 1;
        phase = d;
    } else {
        // A position on a loop boundary ends the earlier loop; the next one
        // starts (and rewinds) once the position is past it.
        target = std::max(0LL, static_cast<long long>(std::ceil((pos - kTweenEps) / d)) - 1);
        phase = std::clamp(pos - static_cast<double>(target) * d, 0.0, d);
    }
    while (loop_ < target) {
        PassTo(d, fire);
        if (!active_) return;
        ++loop_;
        phase_ = 0;
        if (loopType_ != LoopType::Yoyo) {
            RewindItems();
            fresh_ = true;
        }
    }
    PassTo(phase, fire);
}

void SequenceCore::RenderEnd() {
    if (loops_ > 0) {
        position_ = FullDuration();
        Render(position_, false);
    } else {
        PassTo(length_, false);
        position_ = static_cast<double>(loop_ + 1) * length_;
    }
}

void SequenceCore::PassTo(double phase, bool fire) {
    if (phase < phase_ && !fresh_) phase = phase_;
    double d = length_;
    bool backwards = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
    double from = phase_;
    bool wasFresh = fresh_;
    fresh_ = false;
    phase_ = phase;
    if (!backwards)
        Forward(wasFresh ? -std::numeric_limits<double>::infinity() : from, phase, fire);
    else
        Backward(d - from, d - phase, fire);
}

// Playhead moving up from a to b: items are met in start order; a callback
// at t fires when a < t <= b (times taken kTweenEps early).
void SequenceCore::Forward(double a, double b, bool fire) {
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (it.tween) {
            if (!(a < it.end - kTweenEps && b >= it.start - kTweenEps)) continue;
            if (!it.tween->Bound()) {
                DieSilently();
                return;
            }
            double local = b + kTweenEps >= it.end ? it.end - it.start : std::max(0.0, b - it.start);
            auto child = it.tween;
            child->NestedGoto(local, fire);
        } else {
            double t = it.start - kTweenEps;
            if (!(t > a && t <= b) || !fire) continue;
            Fire(it.callback);
        }
        if (!StillInPass()) return;
    }
}

// Playhead moving down from a to b (a yoyo loop played backwards): items are
// met in reverse; a callback at t fires when b <= t < a.
void SequenceCore::Backward(double a, double b, bool fire) {
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& it = items_[i];
        if (it.tween) {
            if (!(a > it.start + kTweenEps && b <= it.end + kTweenEps)) continue;
            if (!it.tween->Bound()) {
                DieSilently();
                return;
            }
            double local = b <= it.start + kTweenEps ? 0 : std::min(b - it.start, it.end - it.start);
            auto child = it.tween;
            child->NestedGoto(local, fire);
        } else {
            double t = it.start + kTweenEps;
            if (!(t >= b && t < a) || !fire) continue;
            Fire(it.callback);
        }
        if (!StillInPass()) return;
    }
}

// Within a pass each nested tween is checked just before it is touched, so
// only the sequence's own target and link need checking after each item; the
// whole tree is checked again before the sequence's own callbacks.
bool SequenceCore::StillInPass() {
    if (!active_) return false;
    if (TweenCore::Bound()) return true;
    DieSilently();
    return false;
}

void SequenceCore::RewindItems() {
    for (size_t i = items_.size(); i-- > 0;) {
        auto& it = items_[i];
        if (it.tween && it.tween->started() && it.tween->Bound()) it.tween->Rewind();
    }
}

void SequenceCore::Rewind() {
    RewindItems();
    loop_ = 0;
    phase_ = 0;
    fresh_ = true;
    position_ = 0;
    endFired_ = false;
}

}  // namespace engine::detail
