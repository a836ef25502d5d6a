/*
 * Passes sequence-building calls on to the SequenceCore behind the handle and returns the handle,
 * so calls can be chained. When there is no such core, Add logs an error, while the interval and
 * callback methods do nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {
// Gives null both for an empty pointer and for another kind of tween. The result owns nothing, so
// callers keep their shared pointer while using it.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& c) {
    return dynamic_cast<detail::SequenceCore*>(c.get());
}
}  // namespace

Sequence& Sequence::Add(const std::shared_ptr<detail::TweenCore>& t, Op op, float at) {
    auto self = Core();
    auto* seq = AsSequence(self);
    if (!seq) {
        Log::Error("Sequence: adding to a sequence that is no longer active");
        return *this;
    }
    switch (op) {
        case Op::Append: seq->Append(t); break;
        case Op::Join: seq->Join(t); break;
        // Only Insert uses the time; the other operations ignore it.
        case Op::Insert: seq->Insert(at, t); break;
        case Op::Prepend: seq->Prepend(t); break;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto self = Core();
    if (auto* seq = AsSequence(self)) seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    auto self = Core();
    if (auto* seq = AsSequence(self)) seq->AppendCallback(std::move(cb));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback cb) {
    auto self = Core();
    if (auto* seq = AsSequence(self)) seq->InsertCallback(atTime, std::move(cb));
    return *this;
}

}  // namespace engine
