#pragma once
// The play screen of the tile game (one per "Play" scene, static `instance`).
// This first form carries what the board and the tiles ask of it; the screen
// itself (interface, tutorials, help buttons, popups) grows around it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serial/FieldVisitor.h"

class ItemTile;

class GamePlayManager : public engine::Component {
    ENGINE_COMPONENT(GamePlayManager)
public:
    static engine::Ref<GamePlayManager> instance;

    int level = 1;
    bool isPlayTest = false;

    // What the board and the tiles call.
    virtual void SetStartPlayingGame();
    virtual void HideTut_HandGuide();
    virtual void SetNextTut1(ItemTile* tile);
    virtual void ShowTut1_HandGuild();
    virtual void HideTut1();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // Counters that tests read while the screen is still taking shape.
    int startPlayingCalls = 0;
    int hideHandCalls = 0;
    int nextTut1Calls = 0;
    int hideTut1Calls = 0;
};
