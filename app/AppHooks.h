#pragma once
// Joins the scenario runner to the layers that own input, cameras and frames.
#include "engine/scenario/ScenarioRunner.h"

engine::ScenarioHooks MakeScenarioHooks();
