/*
 * Writes and reads template-set calls and runs them. The call goes to each live component of the
 * target that has the named method or message, so one call can reach several; an error is logged
 * if none took it.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/Log.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void PersistentCall::VisitFields(FieldVisitor& v) {
    v("target", target);
    v("method", method);
}

void InvokePersistent(const PersistentCall& c, const std::string& arg) {
    GameObject* go = c.target.get();
    if (!go || c.method.empty()) return;
    bool ran = false;
    for (Component* comp : go->components()) {
        if (!comp->alive()) continue;
        // On one component a method wins over a message of the same name, and `arg` is then
        // dropped.
        if (comp->HasMethod(c.method)) {
            comp->CallMethod(c.method);
            ran = true;
        } else if (comp->HasMessage(c.method)) {
            comp->CallMessage(c.method, arg);
            ran = true;
        }
    }
    if (!ran) Log::Error("UIEvent: no component on " + go->Path() + " has the method " + c.method);
}

}  // namespace engine
