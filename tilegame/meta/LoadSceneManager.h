#pragma once
// The "LoadScene" scene's script (static `instance`): on its first frame it
// loads the saved state into ConfigTile, starts the background music when
// music is on, and 2 seconds later asks for "Menu" (once per loading scene).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class LoadSceneManager : public engine::Component {
    ENGINE_COMPONENT(LoadSceneManager)
public:
    static engine::Ref<LoadSceneManager> instance;
    static constexpr const char* kMenuScene = "Menu";
    static constexpr double kMenuDelay = 2.0;

    bool isLoadMenu = false;
    // How often this scene asked for "Menu" (0 or 1), and when (scaled time
    // of its first frame and of the request; -1 before).
    int menuRequests = 0;
    double firstFrameTime = -1, menuAskedTime = -1;

    // Asks for "Menu" unless it was asked for already.
    void LoadMenuScene();
    // Reads the saved state (sound, music, coins, reached level, piggy bank,
    // level stars) into ConfigTile's run copies.
    static void LoadSavedState();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine LoadMenuAfterDelay();
};
