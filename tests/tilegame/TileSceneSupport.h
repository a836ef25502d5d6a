/*
 * Gives each scene test a clean start: the engine, tweens, physics, input and language tables are
 * shared by the whole process, so they are reset both before and after a test. A test then loads a
 * scene, moves time forward frame by frame and reads the results from the game's objects. Two
 * hooks set in SetUp fill the fixture while frames run: error log lines go to `errors` and scene
 * names to `loaded`. SetUp has to come first, as it opens the preferences and registers the
 * scenes.
 */
#pragma once
// Shared fixture of the tile game's scene tests: a fresh engine with
// frame-based real time and 1/60 s frames, an empty temporary preferences
// store, fresh language tables, the kit in real time and the game's scenes
// registered; helpers to run the clock and to tap UI objects through the
// normal pointer routing.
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
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/uianim/UIAnimSettings.h"
#include "foundation/Language.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/meta/SettingKTUIButton.h"
#include "tilegame/meta/TileScenes.h"
#include "tilegame/play/ConfigTile.h"

namespace tilescenes {

inline constexpr float kDt = 1.0f / 60.0f;

class TileSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        auto& eng = engine::Engine::Get();
        eng.SetFixedStepRealTime(true);
        eng.Reset();
        eng.SetTimeScale(1);
        engine::tween::KillAll();
        engine::Physics2D::Reset();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
        engine::Screen::Reset();
        engine::Application::SetHeadless(true);
        engine::Application::SetSystemLanguage(10);
        engine::Clock::UseSystem();
        engine::MainThread::Clear();
        engine::uianim::UIAnimSettings::ignoreTimeScale = true;
        SettingKTUIButton::Reset();
        PurchaserManager::ResetStatics();
        dir_ = FreshTestFolder("tm_scenes");
        engine::Preferences::Open((dir_ / "prefs.json").string());
        ConfigTile::ResetRunState();
        Language::ResetMain();
        Language::main().SetLanguage(10, false);
        // A fixed seed makes the engine's random draws repeat from run to run.
        engine::Random::InitState(7);
        engine::Log::SetDebugEnabled(true);
        // Keeps only Error lines. The sink holds `this`, so TearDown must take it out before the
        // fixture is destroyed.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        RegisterTileScenes();
        loadedHandler_ = eng.AddSceneLoaded([this](engine::Scene& s) { loaded.push_back(s.name()); });
    }
    void TearDown() override {
        auto& eng = engine::Engine::Get();
        eng.Reset();
        eng.SetTimeScale(1);
        engine::tween::KillAll();
        engine::Physics2D::Reset();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
        engine::MainThread::Clear();
        eng.SetFixedStepRealTime(false);
        SettingKTUIButton::Reset();
        PurchaserManager::ResetStatics();
        engine::Log::SetSink(nullptr);
        engine::Log::SetDebugEnabled(true);
        // The store's file lies in `dir_`, so the store is closed before the folder is deleted.
        engine::Preferences::Close();
        ConfigTile::ResetRunState();
        Language::ResetMain();
        engine::SortingLayers::Reset();
        engine::Screen::Reset();
        std::filesystem::remove_all(dir_);
    }

    void Run(double seconds) { engine::Engine::Get().Advance(seconds, kDt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step(kDt);
    }
    // Runs frames until `cond` holds, at most `seconds`; false when it never did.
    template <typename F>
    bool RunUntil(F cond, double seconds) {
        // The cast cuts off the fraction and the +1 makes up for it: kDt as a float is slightly
        // above 1/60, so 1.0 s gives 59.99..., cut to 59, then 60 frames.
        const int frames = static_cast<int>(seconds / kDt) + 1;
        for (int i = 0; i < frames; ++i) {
            // Tested before each frame, so a condition that already holds costs no time; the check
            // after the loop covers the last frame.
            if (cond()) return true;
            Frames(1);
        }
        return cond();
    }
    int Loads(const std::string& name) const {
        int n = 0;
        for (auto& s : loaded) n += s == name;
        return n;
    }
    // A press and a release at the object's place on screen.
    bool Tap(const std::string& path) {
        auto p = engine::EventSystem::ScreenCenterOf(engine::Engine::Get().FindObject(path));
        // False means only that no screen position was found; true does not say that anything
        // reacted to the tap.
        if (!p) return false;
        engine::Input::PointerDown(*p);
        // The press gets a frame of its own, so press and release are not handled in the same one.
        Frames(1);
        engine::Input::PointerUp(*p);
        Frames(1);
        return true;
    }

    std::vector<std::string> errors;
    std::vector<std::string> loaded;
    std::filesystem::path dir_;

private:
    int loadedHandler_ = 0;
};

}  // namespace tilescenes
