#pragma once
// A stand-in for animation state machines: named states, named triggers that
// move between states by configured transitions, and named parameters. It
// plays no animation; code and tests read which state it is in.
//   "fields": {"states": ["Idle", "Pressed"], "defaultState": "Idle",
//              "transitions": [{"trigger": "Pressed", "from": "", "to": "Pressed"}]}
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    struct Transition {
        std::string trigger;
        std::string from;  // empty: from any state
        std::string to;
        void VisitFields(FieldVisitor& v);
    };
    std::vector<std::string> states;
    std::vector<Transition> transitions;
    std::string defaultState;
    float speed = 1;

    // Sets a trigger: a matching transition switches state at once and uses
    // the trigger up; otherwise it stays set until used or reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Switches to a state by name (unknown names are logged and ignored when
    // states are listed).
    void Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    // Every trigger set, in order (tests).
    const std::vector<std::string>& triggerHistory() const { return history_; }

    void SetBool(const std::string& n, bool v) { bools_[n] = v; }
    bool GetBool(const std::string& n) const;
    void SetInteger(const std::string& n, int v) { ints_[n] = v; }
    int GetInteger(const std::string& n) const;
    void SetFloat(const std::string& n, float v) { floats_[n] = v; }
    float GetFloat(const std::string& n) const;

    void Awake() override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool TryTransition(const std::string& trigger);
    std::string current_;
    std::vector<std::string> pending_, history_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
