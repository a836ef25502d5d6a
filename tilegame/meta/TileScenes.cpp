#include "tilegame/meta/TileScenes.h"

#include "engine/core/Engine.h"
#include "engine/serial/Template.h"

namespace {

void Register(const char* name, int buildIndex, const char* path) {
    if (!engine::Engine::Get().HasScene(name)) engine::RegisterTemplateScene(name, buildIndex, path);
}

}  // namespace

void RegisterTileScenes() {
    Register(kTileFirstScene, kTileFirstSceneIndex, "Scenes/PreLoad");
    Register("LoadScene", 2, "Scenes/LoadScene");
    Register("Menu", 3, "Scenes/Menu");
}
