#pragma once
// The tile game's scenes, built from the templates under "Scenes/":
//   build scene 1 (kTileFirstScene): PreLoadScenManager and the objects that
//     live for the whole run (sound and music players, ad and store hooks);
//   "LoadScene": loads the saved state, starts the music, then "Menu";
//   "Menu": the menu; "Play": the play screen.
inline constexpr int kTileFirstSceneIndex = 1;
inline constexpr const char* kTileFirstScene = "PreLoad";

void RegisterTileScenes();
