/*
 * Registers the tile game's scenes with the engine by name and build index. PreLoad, LoadScene and
 * Menu are registered as template scenes with a path, while Play gets its own builder, which
 * instantiates each entry of the "roots" array in its scene file.
 */
#include "tilegame/meta/TileScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Template.h"
#include "tilegame/play/TileSortingLayers.h"

namespace {

void Register(const char* name, int buildIndex, const char* path) {
    // A name that is already registered is kept, so calling RegisterTileScenes again changes
    // nothing.
    if (!engine::Engine::Get().HasScene(name)) engine::RegisterTemplateScene(name, buildIndex, path);
}

// The play scene draws the board on the game's sorting layers.
void BuildPlayScene() {
    SetTileSortingLayers();
    static constexpr const char* kPath = "Scenes/Play";
    auto text = engine::Resources::LoadText(kPath);
    if (!text) {
        engine::Log::Error(std::string("scene Play: missing scene file ") + kPath);
        return;
    }
    // Parsing runs without exceptions: broken text comes back as a discarded value, so it ends in
    // the log with nothing instantiated.
    auto j = engine::Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("roots") || !j["roots"].is_array()) {
        engine::Log::Error(std::string("scene Play: malformed scene file ") + kPath);
        return;
    }
    for (auto& root : j["roots"])
        if (auto t = engine::Template::FromJson(root, kPath)) t->Instantiate();
}

}  // namespace

void RegisterTileScenes() {
    Register(kTileFirstScene, kTileFirstSceneIndex, "Scenes/PreLoad");
    Register("LoadScene", 2, "Scenes/LoadScene");
    Register("Menu", 3, "Scenes/Menu");
    if (!engine::Engine::Get().HasScene("Play")) engine::Engine::Get().RegisterScene("Play", 4, BuildPlayScene);
}
