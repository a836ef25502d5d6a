#pragma once
// Scenes of the tile board used for checking levels by eye and in scenarios:
//   "BoardTest": a camera over the board band, a play screen playing the level
//   stored under "board_test_level" (default 1, kept within 1..1000), the
//   sound and music players (kept across scenes), a star bar on a canvas,
//   the level template "NewLevel/Level<N>" with its bar at the bar anchor, and
//   "SoundLog": the sound effects played since the scene started, for
//   scenario checks (headless runs).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

inline constexpr const char* kBoardTestScene = "BoardTest";
inline constexpr const char* kBoardTestLevelKey = "board_test_level";
// World position of the bar anchor in the board scenes (under the board band).
inline constexpr engine::Vec3 kBoardTestBarAnchor{0, -5.6f, 0};
inline constexpr const char* kStarGroupTemplate = "Prefab/Play/StarGroup";

// Shows the silent sound output's record in object dumps: `clips`, the names
// of the one-shot clips played since the record was cleared, in order,
// separated by spaces; `music`, the music clip playing.
class BoardSoundLog : public engine::Component {
    ENGINE_COMPONENT(BoardSoundLog)
public:
    static void Clear();
    void VisitFields(engine::FieldVisitor& v) override;
};

void RegisterBoardScenes();
// Builds the "BoardTest" scene's objects into the active scene.
void BuildBoardTestScene();
