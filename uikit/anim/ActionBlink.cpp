#include "uikit/anim/ActionBlink.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(ActionBlink);

void ActionBlink::InitAction() { engine::Log::Debug("ActionBlink:InitAction"); }

void ActionBlink::UpdateAction() {
    if (static_cast<int>(percentage * 100) > 100) {
        SetTargetActive(true);
        return;
    }
    // A count of 0 or less would divide by zero: the target just stays shown.
    SetTargetActive(count <= 0 || count_step % count == 0);
    count_step++;
}

void ActionBlink::OnActionComplete() { SetTargetActive(true); }

void ActionBlink::VisitFields(engine::FieldVisitor& v) {
    ActionBase::VisitFields(v);
    v("count", count);
    v("count_step", count_step);
}
