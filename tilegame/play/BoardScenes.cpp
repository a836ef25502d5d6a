#include "tilegame/play/BoardScenes.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Template.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/SoundManager.h"
#include "tilegame/play/TileSortingLayers.h"

using engine::GameObject;

void BuildBoardTestScene() {
    SetTileSortingLayers();
    ConfigTile::GetSound();
    ConfigTile::GetMusic();

    auto* camObj = GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->set_localPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = engine::Color::Bytes(0xF6, 0xE7, 0xC8);

    // The board's backdrop, stretched over the whole view (20 units high).
    if (auto bgSprite = engine::Resources::Load<engine::Sprite>("UI/BgBoard")) {
        auto* bgObj = GameObject::Create("Background");
        bgObj->set_localPosition({0, 0, 900});
        const engine::Vec2 size = bgSprite->worldSize();
        const float scale = std::max(2 * cam->orthographicSize * cam->aspect() / size.x,
                                     2 * cam->orthographicSize / size.y);
        bgObj->set_localScale({scale, scale, 1});
        auto* sr = bgObj->AddComponent<engine::SpriteRenderer>();
        sr->sprite = bgSprite;
        sr->sortingOrder = -1000;
    }

    GameObject::Create("SoundManager")->AddComponent<SoundManager>();

    auto* playObj = GameObject::Create("GamePlayManager");
    auto* play = playObj->AddComponent<GamePlayManager>();
    const int level = std::clamp(engine::Preferences::GetInt(kBoardTestLevelKey, 1), 1, ConfigTile::MAX_LEVEL);
    play->level = level;
    ConfigTile::gameState = GAME_STATE::START;

    const std::string path = "NewLevel/Level" + std::to_string(level);
    auto tmpl = engine::Template::Load(path);
    if (!tmpl) {
        engine::Log::Error("BoardTest: missing level template " + path);
        return;
    }
    GameObject* board = tmpl->Instantiate();
    if (!board) return;
    if (auto* manager = board->GetComponent<GameLevelManager>()) manager->InitSlotPosition(kBoardTestBarAnchor);
}

void RegisterBoardScenes() {
    if (!engine::Engine::Get().HasScene(kBoardTestScene))
        engine::Engine::Get().RegisterScene(kBoardTestScene, -1, BuildBoardTestScene);
}
