/*
 * Moves a current state name along configured transitions in answer to named triggers. SetTrigger
 * tries the transitions at once and keeps the name pending when none fits; Play sets the state
 * directly and then gives pending triggers another chance. The bool, integer and float parameters
 * are stored and read back, but play no part in choosing a transition.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

void Animator::Transition::VisitFields(FieldVisitor& v) {
    v("trigger", trigger);
    v("from", from);
    v("to", to);
}

void Animator::Awake() {
    // A state already set before Awake, for example by Play, is kept. With no default and no
    // listed states the current state stays empty.
    if (current_.empty()) current_ = !defaultState.empty() ? defaultState : (states.empty() ? "" : states.front());
}

// The first match in list order wins, so an entry with a specific `from` must stand before one
// with an empty `from` for the same trigger.
bool Animator::TryTransition(const std::string& trigger) {
    for (auto& t : transitions)
        if (t.trigger == trigger && (t.from.empty() || t.from == current_)) {
            current_ = t.to;
            return true;
        }
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    history_.push_back(name);
    if (TryTransition(name)) return;
    // A name is pending at most once, while history_ records repeated calls too.
    if (!IsTriggerSet(name)) pending_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), name), pending_.end());
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

void Animator::Play(const std::string& state) {
    if (!states.empty() && std::find(states.begin(), states.end(), state) == states.end()) {
        Log::Error("Animator: no state \"" + state + "\" on " + (gameObject() ? gameObject()->name() : ""));
        return;
    }
    current_ = state;
    // Triggers waiting for this state take their transition now.
    for (size_t i = 0; i < pending_.size(); ++i)
        if (TryTransition(pending_[i])) {
            // One Play uses up at most one waiting trigger, the oldest that fits. The loop must
            // end here, as erasing shifts the later indices.
            pending_.erase(pending_.begin() + static_cast<long>(i));
            break;
        }
}

bool Animator::GetBool(const std::string& n) const {
    // find, unlike operator[], adds no entry when the name was never set.
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
}
int Animator::GetInteger(const std::string& n) const {
    auto it = ints_.find(n);
    return it == ints_.end() ? 0 : it->second;
}
float Animator::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.f : it->second;
}

void Animator::VisitFields(FieldVisitor& v) {
    v("states", states);
    v("transitions", transitions);
    v("defaultState", defaultState);
    v("speed", speed);
}

}  // namespace engine
