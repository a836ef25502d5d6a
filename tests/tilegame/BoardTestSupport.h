/*
 * Puts the engine's process-wide state into a known condition before a test and clears it
 * afterwards, so tests can run in any order in one process. LoadLevel and LoadMade first build the
 * scene, then create the board and place its bar; no frame has run when they return, so a test can
 * still change settings. From there time moves only through Run and Frames, which the pointer
 * helpers also use. Log lines are collected during the test and searched by ErrorContains and
 * DebugContains.
 */
#pragma once
// Shared fixture of the tile board tests: a fresh engine with frame-based real
// time, a temporary preferences store, a seeded random source, the game's
// sorting layers, a camera over the board, a play screen and the sound player;
// helpers to load a level template (packaged, or made from a level record),
// run the clock and tap tiles through the normal pointer routing.
#include <gtest/gtest.h>

#include "support/TestFolder.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Template.h"
#include "engine/tween/Tweens.h"
#include "tilegame/play/BoardScenes.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/ItemTile.h"
#include "tilegame/play/ItemTileCheckCollision.h"
#include "tilegame/play/SoundManager.h"
#include "tilegame/play/TileSortingLayers.h"
#include "tools/levelgen/Level.h"
#include "tools/levelgen/LevelTemplate.h"

namespace boardtest {

// One frame at 60 per second. Tests on timing allow this much lateness, so a longer step would
// loosen them.
inline constexpr float kDt = 1.0f / 60.0f;

class BoardTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it first, since it resets state that the
    // derived set-up then changes.
    void SetUp() override {
        namespace fs = std::filesystem;
        auto& eng = engine::Engine::Get();
        eng.SetFixedStepRealTime(true);
        eng.Reset();
        engine::tween::KillAll();
        engine::Physics2D::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Application::SetHeadless(true);
        engine::Clock::UseSystem();
        dir_ = FreshTestFolder("tm_board");
        // The file lies in a folder made for this test, so values saved by one test are not read
        // by the next.
        engine::Preferences::Open((dir_ / "prefs.json").string());
        ConfigTile::ResetRunState();
        // A fixed start for every test; a test that needs a certain deal sets its own seed later.
        engine::Random::InitState(7);
        engine::Log::SetDebugEnabled(true);
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed. Every level other than Error lands in debug.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : debug).push_back(line);
        });
        SetTileSortingLayers();
    }
    void TearDown() override {
        // Objects go first, while the log sink and the preferences are still in place for anything
        // they log or save as they are destroyed.
        engine::Engine::Get().Reset();
        engine::tween::KillAll();
        engine::Physics2D::Reset();
        engine::Input::Reset();
        engine::Engine::Get().SetFixedStepRealTime(false);
        engine::Log::SetSink(nullptr);
        engine::Preferences::Close();
        ConfigTile::ResetRunState();
        engine::SortingLayers::Reset();
        // Comes after Preferences::Close, so the store is no longer open when its folder is
        // deleted.
        std::filesystem::remove_all(dir_);
    }

    // The play scene around a board: camera, sound player, play screen.
    void MakeScene(int level) {
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->set_tag("MainCamera");
        camObj->set_localPosition({0, 0, -10});
        // Half the view height: the camera shows 20 units, from -10 to 10 around the origin.
        camObj->AddComponent<engine::Camera>()->orthographicSize = 10;
        sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        play = engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        play->level = level;
    }
    GameLevelManager* Instantiate(const std::shared_ptr<engine::Template>& t) {
        // A template that failed to load, or one without a GameLevelManager on its root object,
        // gives null, which callers have to check.
        if (!t) return nullptr;
        engine::GameObject* go = t->Instantiate();
        auto* board = go ? go->GetComponent<GameLevelManager>() : nullptr;
        if (board) board->InitSlotPosition(kBoardTestBarAnchor);
        return board;
    }
    // A packaged level template "NewLevel/Level<n>", played as level n.
    GameLevelManager* LoadLevel(int n) {
        MakeScene(n);
        return Instantiate(engine::Template::Load("NewLevel/Level" + std::to_string(n)));
    }
    // A level template made from a level record, played as `playLevel`.
    GameLevelManager* LoadMade(const levelgen::Level& lv, int playLevel) {
        // The number in the record and the level being played are separate, so a made level can be
        // run under the rules of any level number.
        MakeScene(playLevel);
        return Instantiate(engine::Template::Parse(levelgen::LevelToTemplateJson(lv), "test level"));
    }
    // Runs the board until play has started.
    void RunUntilPlaying(GameLevelManager* board) {
        // The extra 0.1 s is six frames of margin past the computed start. A failed ASSERT here
        // leaves just this helper, and the calling test goes on.
        Run(board->StartPlayDelay() + 0.1);
        ASSERT_EQ(ConfigTile::gameState, GAME_STATE::PLAYING);
    }
    void Run(double seconds) { engine::Engine::Get().Advance(seconds, kDt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step(kDt);
    }

    // ---- pointer ----
    static engine::Vec2 ScreenOf(ItemTile* t) {
        // Aims at the centre of the touch collider where it is at this moment, so a tile in motion
        // is hit at its current place.
        const engine::Bounds2D b = t->touchCollider2D->bounds();
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({b.center().x, b.center().y, 0});
        return {s.x, s.y};
    }
    void Press(ItemTile* t) {
        // The frame after the event lets the game handle the press before a release arrives.
        // Release works out the position anew, in case the tile moved in that frame.
        engine::Input::PointerDown(ScreenOf(t));
        Frames(1);
    }
    void Release(ItemTile* t) {
        engine::Input::PointerUp(ScreenOf(t));
        Frames(1);
    }
    void Tap(ItemTile* t) {
        Press(t);
        Release(t);
    }

    // ---- board queries ----
    static ItemTile* TileAt(GameLevelManager* board, int floor, int x, int y) {
        // Coordinates are grid cells, so a floor's half-cell offset plays no part. Gives null when
        // no tile on the board matches.
        for (ItemTile* t : board->CollectBoardTiles())
            if (t->floorIndex == floor && t->posTile.x == x && t->posTile.y == y) return t;
        return nullptr;
    }
    static bool ShadowOn(ItemTile* t) { return t->shadow && t->shadow->gameObject()->activeSelf(); }
    static int Cover(ItemTile* t) { return t->itemTileCheckCollision->countCollision; }
    bool ErrorContains(const std::string& part) const {
        // Lines pile up over the whole test; clear the list first when a later step must produce
        // its own line.
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    bool DebugContains(const std::string& part) const {
        for (auto& e : debug)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    // A level record: floors of cells with half-cell offsets, kinds.
    static levelgen::Level MakeLevel(int number, std::vector<levelgen::Floor> floors, std::vector<int> kinds) {
        levelgen::Level lv;
        lv.number = number;
        lv.floors = std::move(floors);
        lv.kinds = std::move(kinds);
        // Runs once the floors are filled in, since both steps work on the cells of the finished
        // record.
        levelgen::SortCells(lv);
        levelgen::CentreOrigin(lv);
        return lv;
    }
    // A rectangle of cells x0..x1, y0..y1.
    static levelgen::Floor Rect(int x0, int x1, int y0, int y1, int offX = 0, int offY = 0) {
        // Both ends are included: Rect(-2, 2, -1, 1) gives 5 x 3 = 15 cells. Offsets count half
        // cells, and a reversed range gives an empty floor.
        levelgen::Floor f;
        f.offsetX = offX;
        f.offsetY = offY;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) f.cells.push_back({x, y});
        return f;
    }

    // Null until MakeScene runs, and replaced by each later load. The engine owns the objects, so
    // these pointers must not be used after Engine::Reset.
    SoundManager* sound = nullptr;
    GamePlayManager* play = nullptr;
    std::vector<std::string> errors, debug;

private:
    std::filesystem::path dir_;
};

}  // namespace boardtest
