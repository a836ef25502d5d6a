#pragma once
// The game of this app's game type: a board placed in the 2D main world with
// no behaviour of its own. `main` is the one that woke last.
#include "screens/game/GameBase.h"

class GameFlorp : public GameBase {
    ENGINE_COMPONENT(GameFlorp)
public:
    static inline GameFlorp* main = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LoadPrefab() {}
    void UpdateLevel(int level) override {}
};
