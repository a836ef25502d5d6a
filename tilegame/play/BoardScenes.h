#pragma once
// Scenes of the tile board used for checking levels by eye and in scenarios:
//   "BoardTest": a camera over the board band, a play screen playing the level
//   stored under "board_test_level" (default 1, kept within 1..1000), the
//   sound player, and the level template "NewLevel/Level<N>" with its bar at
//   the bar anchor.
#include "engine/core/Math.h"

inline constexpr const char* kBoardTestScene = "BoardTest";
inline constexpr const char* kBoardTestLevelKey = "board_test_level";
// World position of the bar anchor in the board scenes (under the board band).
inline constexpr engine::Vec3 kBoardTestBarAnchor{0, -5.6f, 0};

void RegisterBoardScenes();
// Builds the "BoardTest" scene's objects into the active scene.
void BuildBoardTestScene();
