#pragma once
// A UI event (a button's click, a field's change): listeners added in code,
// plus calls set in templates, each naming a target object and a method that
// a component on it registered (RegisterMethod, or RegisterMessage for events
// with a text argument).
//   "onClick": {"calls": [{"target": {"ref": "Root/Panel"}, "method": "OnClickClose"}]}
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;

struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    void VisitFields(FieldVisitor& v);
};

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener l) {
        int id = nextId_++;
        listeners_.emplace_back(id, std::move(l));
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    // Code listeners only; template calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size() + calls.size()); }

    void Invoke(Args... args) {
        auto copy = listeners_;  // listeners may change the list
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
        for (auto& c : calls) InvokePersistent(c, ToText(args...));
    }

    std::vector<PersistentCall> calls;

    void VisitFields(FieldVisitor& v);

private:
    static std::string ToText() { return {}; }
    static std::string ToText(const std::string& s) { return s; }
    static std::string ToText(float f) { return std::to_string(f); }
    static std::string ToText(bool b) { return b ? "true" : "false"; }
    static std::string ToText(Vec2 v) { return std::to_string(v.x) + "," + std::to_string(v.y); }
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

// Runs one template call: methods without an argument, else messages with `arg`.
void InvokePersistent(const PersistentCall& c, const std::string& arg);

}  // namespace engine

#include "engine/serial/FieldVisitor.h"

namespace engine {
template <typename... Args>
void UIEvent<Args...>::VisitFields(FieldVisitor& v) {
    v("calls", calls);
}
}  // namespace engine
