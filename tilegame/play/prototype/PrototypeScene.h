#pragma once
// The layered-tile prototype's scene, reachable by name only (no build
// index; nothing in the game leads to it): a camera, a canvas over the
// board's backdrop, the game manager and, as its child, the win popup.
inline constexpr const char* kPrototypeScene = "Prototype";

namespace proto {

void RegisterPrototypeScene();
// Builds the scene's objects into the active scene.
void BuildPrototypeScene();

}  // namespace proto
