#pragma once
// Internal: a sequence, a timeline of nested tweens and callbacks placed at
// fixed times. The sequence alone drives its nested tweens. It dies (silently)
// when the target of any nested tween, its own link, or the link of a nested
// tween is destroyed, so it never calls into an object that is gone.
//
// Callbacks at time t fire exactly once each time the play position passes
// t: on the first update for t = 0, on reaching the end for t = duration, and
// once per loop (a yoyo turning point fires once, where it turns).
// Incremental loops of a whole sequence play like Restart.
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    // Each returns false (and logs the reason) when the tween cannot join: it
    // is null, this sequence itself, already playing, killed, or nested; or
    // this sequence has started or is nested itself.
    bool Append(const std::shared_ptr<TweenCore>& t);
    bool Join(const std::shared_ptr<TweenCore>& t);
    bool Insert(double at, const std::shared_ptr<TweenCore>& t);
    bool Prepend(const std::shared_ptr<TweenCore>& t);
    bool AppendInterval(double seconds);
    bool AppendCallback(Callback cb);
    bool InsertCallback(double at, Callback cb);

    double LoopDuration() const override { return length_; }
    bool Bound() const override;
    void Rewind() override;

protected:
    void Startup() override;
    void Render(double pos, bool fire) override;
    void RenderEnd() override;
    void OnDeactivated() override;

private:
    struct Item {
        double start = 0, end = 0;  // a callback has start == end
        std::shared_ptr<TweenCore> tween;
        Callback callback;
    };
    bool Open(const char* op);
    bool Adopt(const std::shared_ptr<TweenCore>& t, const char* op);
    void AddTween(double at, const std::shared_ptr<TweenCore>& t);
    void PassTo(double phase, bool fire);
    void Forward(double a, double b, bool fire);
    void Backward(double a, double b, bool fire);
    void RewindItems();
    bool StillInPass();

    std::vector<Item> items_;
    double length_ = 0;
    double lastAt_ = 0;
    long long loop_ = 0;  // loop being played
    double phase_ = 0;    // time played within it
    bool fresh_ = true;   // the loop has not been entered yet
};

}  // namespace engine::detail
