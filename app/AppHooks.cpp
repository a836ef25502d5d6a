#include "app/AppHooks.h"

engine::ScenarioHooks MakeScenarioHooks() {
    engine::ScenarioHooks hooks;
    return hooks;
}
