#pragma once
// Joins the scenario runner to the layers that own input, cameras and frames.
#include "engine/scenario/ScenarioRunner.h"

namespace engine {
class Window;
}

engine::ScenarioHooks MakeScenarioHooks();
// The same in an open window: every frame runs in the window, pointer changes
// go through the window's mouse events and screenshots save the frame it shows.
engine::ScenarioHooks MakeWindowScenarioHooks(engine::Window& window);
