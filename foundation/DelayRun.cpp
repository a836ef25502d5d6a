/*
 * Runs an action later through a routine started on a kept component, not on an object of the
 * caller.
 */
#include "foundation/DelayRun.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/KeptComponent.h"

ENGINE_REGISTER_COMPONENT(DelayRun);

namespace {

// Parameters are taken by value so that the routine owns them after Run returns; whatever the
// action captures must still be valid when it runs.
engine::Routine Wait(std::function<void()> action, float delaySeconds) {
    co_await engine::WaitSeconds(delaySeconds);
    if (action) action();
}

}  // namespace

void DelayRun::Run(std::function<void()> action, float delaySeconds) {
    KeptComponent<DelayRun>("DelayRun")->StartRoutine(Wait(std::move(action), delaySeconds));
}

void DelayRun::OnClick() {
    Run([] { engine::Log::Debug("test DelayInvoke"); }, 0.1f);
}
