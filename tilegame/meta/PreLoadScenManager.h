#pragma once
// The tile game's first scene (build scene 1): on its first frame it turns the
// debug log off for the rest of the run, sets 60 frames per second and starts
// loading "LoadScene". The player's language is set by the host object of
// the same scene when it wakes.
#include "engine/core/Component.h"

class PreLoadScenManager : public engine::Component {
    ENGINE_COMPONENT(PreLoadScenManager)
public:
    static constexpr const char* kNextScene = "LoadScene";

    void Start() override;
};
