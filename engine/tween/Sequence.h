#pragma once
// A handle to a sequence: a timeline of tweens and callbacks, made with
// tween::NewSequence(). It is filled before it starts (the frame after it is
// made, or after its delay); once started it takes nothing more.
//
//   auto seq = tween::NewSequence().SetLink(this);
//   seq.Insert(0, tween::Scale(group, 1.1f, 0.1f))
//      .Insert(0.1f, tween::Scale(group, 1.0f, 0.2f).SetEase(Ease::InQuad))
//      .InsertCallback(0.1f, [this] { PlayWind(); })
//      .OnComplete([this] { Arrived(); });
//
// A tween given to a sequence is driven by it alone: its own delay shifts it
// within the sequence, its time mode is the sequence's, and it cannot be
// killed or completed on its own. Sequences nest.
//
// Loops of a whole sequence: Restart rewinds every nested tween to its start
// value and plays again; Yoyo plays the timeline backwards (callbacks fire
// when the play position passes them either way); Incremental plays like
// Restart. Complete() and Kill(true) put every nested tween at its end value
// but skip the inserted callbacks not reached yet.
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<detail::TweenCore>& c) : TweenControls(c) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& t) { return Add(t.Core(), Op::Append, 0); }
    Sequence& Append(const Sequence& s) { return Add(s.Core(), Op::Append, 0); }
    // At the time of the item added last.
    Sequence& Join(const Tween& t) { return Add(t.Core(), Op::Join, 0); }
    Sequence& Join(const Sequence& s) { return Add(s.Core(), Op::Join, 0); }
    // At `atTime` seconds from the start of the sequence.
    Sequence& Insert(float atTime, const Tween& t) { return Add(t.Core(), Op::Insert, atTime); }
    Sequence& Insert(float atTime, const Sequence& s) { return Add(s.Core(), Op::Insert, atTime); }
    // At the start; everything already in moves later by its length.
    Sequence& Prepend(const Tween& t) { return Add(t.Core(), Op::Prepend, 0); }
    Sequence& Prepend(const Sequence& s) { return Add(s.Core(), Op::Prepend, 0); }
    // An empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    // A callback at the end of the timeline as it is now.
    Sequence& AppendCallback(Callback cb);
    // A callback at `atTime`: it fires once each time the sequence passes it.
    Sequence& InsertCallback(float atTime, Callback cb);

private:
    enum class Op { Append, Join, Insert, Prepend };
    Sequence& Add(const std::shared_ptr<detail::TweenCore>& t, Op op, float at);
};

}  // namespace engine
