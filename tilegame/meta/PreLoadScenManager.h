#pragma once
// The tile game's first scene (build scene 1): on its first frame it turns the
// debug log off for the rest of the run, sets 60 frames per second and starts
// loading "LoadScene". When it wakes it applies the player's language: the
// stored "STR_KEY_LANGUAGE", or on a first run the system language, which it
// then stores.
#include "engine/core/Component.h"

class PreLoadScenManager : public engine::Component {
    ENGINE_COMPONENT(PreLoadScenManager)
public:
    static constexpr const char* kLanguageKey = "STR_KEY_LANGUAGE";
    static constexpr const char* kNextScene = "LoadScene";

    // The stored language (a first run stores the system language) set on the
    // language tables; returns it.
    static int ApplyStartLanguage();

    void Awake() override;
    void Start() override;
};
