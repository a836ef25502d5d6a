#pragma once
// The prototype's game object: loads the level template "Level/Level" +
// `currentLevel` under itself, stores the next level under "CURREN_LEVEL" on a
// win and shows the win popup 1 s later, and loads the next level from the
// popup's button (after the last level, a random one of 1 to maxLevel - 1).
//
// The stored "CURREN_LEVEL" decides the first board: it is read when the
// manager wakes, before the first load, so a restart resumes the level the
// player reached (a stored level past `maxLevel`, left by a win on the last
// level, continues like the popup's button would; one below 1 starts at 1).
// The key is the prototype's own and shares nothing with the tile game's.
#include <string>

#include "engine/core/GameObject.h"
#include "tilegame/play/prototype/ProtoComponent.h"

namespace proto {

inline constexpr const char* kCurrentLevelKey = "CURREN_LEVEL";
inline constexpr const char* kLevelPathPrefix = "Level/Level";

class GameManager : public engine::Component {
    PROTO_COMPONENT(GameManager)
public:
    static constexpr float kWinPopupDelay = 1.0f;
    static engine::Ref<GameManager> instance;

    engine::Ref<engine::GameObject> winPopUp;
    bool isTest = false;
    int currentLevel = 1;
    int maxLevel = 20;
    engine::Ref<engine::GameObject> level;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Builds the board of `currentLevel` (the board shown so far goes first).
    void LoadLevel();
    // The board is empty: stores the next level and starts the wait for the
    // popup. Runs once per board; later calls are ignored.
    void WinPhase();
    // The win popup's button.
    void NextLevel();
    bool winPending() const { return winPending_; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The level after `current`: the next one, or past the last a random one
    // of 1 to maxLevel - 1.
    int LevelAfter(int current) const;
    int StoredLevel() const;

    bool winPending_ = false;
    float winCountdown_ = 0;
};

}  // namespace proto
