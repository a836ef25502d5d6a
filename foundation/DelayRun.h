#pragma once
// A delayed action: Run(action, seconds) runs the action once after that many
// seconds of scaled time, on a kept helper object.
#include <functional>

#include "engine/core/Component.h"

class DelayRun : public engine::Component {
    ENGINE_COMPONENT(DelayRun)
public:
    static void Run(std::function<void()> action, float delaySeconds);
    // Test hook: logs "test DelayInvoke" 0.1 s later.
    void OnClick();
};
