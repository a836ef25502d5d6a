#pragma once
// A showcase scene of the engine's drawing: sprites on three sorting layers,
// a nine-slice panel, a filled bar, English and Chinese text and a scroll
// view. The app starts in it until the game's own scenes are in place.

// Registers the scene under the name "Sample".
// A build index no other scene takes.
inline constexpr int kSampleSceneIndex = 9;
void RegisterSampleScene(int buildIndex);
