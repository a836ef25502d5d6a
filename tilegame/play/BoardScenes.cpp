/*
 * Builds a playable board scene in code: camera, backdrop, players, star bar, play screen and one
 * level's board. RegisterBoardScenes hands BuildBoardTestScene to the engine as the scene's
 * builder, and the builder runs from top to bottom in a fixed order. The stored sound switches are
 * read before music is asked for, and the play screen gets its level and star bar before the board
 * is instantiated. The star bar is started last, with values taken from the board's manager. A
 * missing star bar template is logged and the build goes on; a missing level template ends it.
 */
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
#include "tilegame/play/MusicManager.h"
#include "tilegame/play/SoundManager.h"
#include "tilegame/play/StarGroup.h"
#include "tilegame/play/TileSortingLayers.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioSink.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;

ENGINE_REGISTER_COMPONENT(BoardSoundLog);

// The text is built afresh from the recorder at each dump, so there is nothing to load back and a
// reading visitor is turned away. Without a recorder both fields are still written, as empty
// strings.
void BoardSoundLog::VisitFields(engine::FieldVisitor& v) {
    if (v.reading()) return;
    std::string clips, music;
    if (engine::SilentAudioSink* rec = engine::Audio::recorder()) {
        for (const engine::AudioEvent& e : rec->oneShots()) {
            const size_t slash = e.clip.find_last_of('/');
            // Keeps what follows the last slash: "Sound/Click" is listed as Click, and a name
            // without a slash is kept whole.
            clips += (clips.empty() ? "" : " ") + (slash == std::string::npos ? e.clip : e.clip.substr(slash + 1));
        }
        music = rec->currentMusic();
    }
    v("clips", clips);
    v("music", music);
}

void BoardSoundLog::Clear() {
    if (engine::SilentAudioSink* rec = engine::Audio::recorder()) rec->Clear();
}

void BuildBoardTestScene() {
    SetTileSortingLayers();
    // These two return nothing: they load the stored switches into ConfigTile::isSound and
    // isMusic, which otherwise stay on.
    ConfigTile::GetSound();
    ConfigTile::GetMusic();

    auto* camObj = GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->set_localPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = engine::Color::Bytes(0xF6, 0xE7, 0xC8);

    // The board's backdrop, stretched over the whole view (20 units high):
    // a vertical gradient one pixel wide.
    if (auto bgSprite = engine::Resources::Load<engine::Sprite>("UI/BgBoard")) {
        auto* bgObj = GameObject::Create("Background");
        bgObj->set_localPosition({0, 0, 900});
        // The scale is the wanted size over the sprite's size on each axis. With an aspect of 0.5
        // the view is 10 by 20 units, so a sprite 0.01 wide and 20 high is scaled by 1000 and 1.
        const engine::Vec2 size = bgSprite->worldSize();
        bgObj->set_localScale(
            {2 * cam->orthographicSize * cam->aspect() / size.x, 2 * cam->orthographicSize / size.y, 1});
        auto* sr = bgObj->AddComponent<engine::SpriteRenderer>();
        sr->sprite = bgSprite;
        sr->sortingOrder = -1000;
    }

    // The players survive scene changes: made once, from their templates.
    SoundManager::Ensure();
    if (MusicManager* music = MusicManager::Ensure()) music->PlayMusicBG();
    // The sound record of a headless run starts with each board.
    GameObject::Create("SoundLog")->AddComponent<BoardSoundLog>()->Clear();

    // The star bar at the top of a canvas over the board.
    auto* canvasObj = GameObject::Create("Canvas");
    canvasObj->AddComponent<engine::RectTransform>();
    canvasObj->AddComponent<engine::Canvas>();
    auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
    scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({1080, 1920});
    scaler->set_matchWidthOrHeight(1);
    // Stays null when the template is missing or yields no StarGroup; the later steps allow for
    // that.
    StarGroup* stars = nullptr;
    if (auto starTmpl = engine::Template::Load(kStarGroupTemplate)) {
        stars = starTmpl->InstantiateAs<StarGroup>(canvasObj);
        if (stars)
            if (auto* rt = stars->gameObject()->GetComponent<engine::RectTransform>()) rt->set_anchoredPosition({0, -130});
    } else {
        engine::Log::Error(std::string("BoardTest: missing template ") + kStarGroupTemplate);
    }

    auto* playObj = GameObject::Create("GamePlayManager");
    auto* play = playObj->AddComponent<GamePlayManager>();
    // A stored level out of range goes to the nearest end: 0 plays level 1, MAX_LEVEL + 1 plays
    // MAX_LEVEL.
    const int level = std::clamp(engine::Preferences::GetInt(kBoardTestLevelKey, 1), 1, ConfigTile::MAX_LEVEL);
    // Set before the board is instantiated, so code that runs with the new board finds the level,
    // the star bar and the START state in place.
    play->level = level;
    play->starGroup = stars;
    ConfigTile::gameState = GAME_STATE::START;

    const std::string path = "NewLevel/Level" + std::to_string(level);
    auto tmpl = engine::Template::Load(path);
    if (!tmpl) {
        engine::Log::Error("BoardTest: missing level template " + path);
        return;
    }
    GameObject* board = tmpl->Instantiate();
    if (!board) return;
    if (auto* manager = board->GetComponent<GameLevelManager>()) {
        manager->InitSlotPosition(kBoardTestBarAnchor);
        // The scoring values come with the level template, so the bar can start only once the
        // board exists.
        if (stars) stars->InitStarGroup(manager->configLevelGame);
    }
}

void RegisterBoardScenes() {
    // The check lets this be called again without registering the scene twice.
    if (!engine::Engine::Get().HasScene(kBoardTestScene))
        engine::Engine::Get().RegisterScene(kBoardTestScene, -1, BuildBoardTestScene);
}
