/*
 * Drives the engine by hand, so that a test decides exactly how many frames pass between two
 * checks. MakeBoard writes a board as JSON and instantiates it through the same template path as a
 * stored level, after which Tile finds its tiles by name. A new board must pass Settle before its
 * tiles react to taps. What the code under test logs lands in two lists that tests search with
 * CountLines. TearDown gives back the global state that SetUp took over.
 */
#pragma once
// Shared fixture of the layered-tile prototype's tests: a fresh engine with
// fixed 0.05 s frames, a temporary preferences store, a seeded random source,
// a canvas, captured log lines, and boards built from a list of tile places
// per floor (dealt from the real tile templates, types set afterwards).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/TestFolder.h"
#include "tilegame/play/prototype/Floor.h"
#include "tilegame/play/prototype/GameManager.h"
#include "tilegame/play/prototype/LevelController.h"
#include "tilegame/play/prototype/Tile.h"

namespace prototest {

// Expected values in the tests count in this step: the floors' slide takes four frames, 0.2 s, and
// is checked at a quarter and at three quarters. Another length would shift those checks.
inline constexpr float kDt = 0.05f;

// The position is the tile's anchored position within its floor; the type is written to the tile
// after the deal.
struct Place {
    float x, y;
    int type;
};

class PrototypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& eng = engine::Engine::Get();
        eng.SetFixedStepRealTime(true);
        eng.Reset();
        eng.SetTimeScale(1);
        engine::tween::KillAll();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
        engine::MainThread::Clear();
        // The preferences file lives in a fresh folder, so no stored level reaches a test from an
        // earlier one.
        dir_ = FreshTestFolder("tm_proto");
        engine::Preferences::Open((dir_ / "prefs.json").string());
        engine::Random::InitState(5);
        engine::Log::SetDebugEnabled(true);
        // The sink captures this fixture, so it must be removed before the fixture is gone.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : other).push_back(line);
        });
        canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Of(canvas);
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        auto& eng = engine::Engine::Get();
        // The engine is reset while the sink is still set, so lines logged by objects on their way
        // out reach lists that still exist.
        eng.Reset();
        engine::tween::KillAll();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
        engine::MainThread::Clear();
        eng.SetFixedStepRealTime(false);
        engine::Log::SetSink(nullptr);
        // The store is closed before its folder is deleted.
        engine::Preferences::Close();
        std::filesystem::remove_all(dir_);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step(kDt);
    }
    // Settle uses this for 0.6 s, twelve frames: the first clickability pass comes about half a
    // second after the start, so fewer frames could leave every tile dead to taps.
    void Run(double seconds) { engine::Engine::Get().Advance(seconds, kDt); }

    // A board with one floor per list (index 0 the lowest); each place
    // becomes a dealt tile named "P<n>" (counted over all floors from 1) of
    // the given type. `amount` overrides the number of tiles dealt. Made under `parent` (the canvas when null).
    proto::LevelController* MakeBoard(const std::vector<std::vector<Place>>& floors, engine::GameObject* parent = nullptr,
                                      int amount = -1) {
        using engine::Json;
        Json root = {{"name", "Board"}, {"components", Json::array()}, {"children", Json::array()}};
        Json refs = Json::array();
        int n = 0;
        for (size_t f = 0; f < floors.size(); ++f) {
            // The name matters: a tile takes its floorIndex from its parent's name, and the
            // references below find the floors by it, lowest first.
            Json floor = {{"name", "Floor" + std::to_string(f + 1)},
                          {"components", {{{"type", "RectTransform"}}, {{"type", "proto.Floor"}}}},
                          {"children", Json::array()}};
            for (const Place& p : floors[f])
                floor["children"].push_back(
                    {{"name", "P" + std::to_string(++n)},
                     {"components",
                      {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {p.x, p.y}}}}},
                       {{"type", "proto.Tile"}}}}});
            root["children"].push_back(floor);
            refs.push_back({{"ref", "Floor" + std::to_string(f + 1)}});
        }
        root["children"].push_back({{"name", "Bar"}, {"components", {{{"type", "RectTransform"}}}}});
        root["components"].push_back({{"type", "RectTransform"}});
        // One tile template serves all places, so the shuffled deal cannot change the outcome. By
        // default as many tiles are dealt as there are places; an `amount` of 1 for two places
        // provokes the logged mismatch.
        root["components"].push_back({{"type", "proto.LevelController"},
                                      {"fields",
                                       {{"floors", refs},
                                        {"bar", {{"ref", "Bar"}}},
                                        {"TypeOfLevel", {"Level/Tile/Tile1"}},
                                        {"TileAmount", {amount < 0 ? n : amount}}}}});
        auto tmpl = engine::Template::FromJson(root, "test board");
        engine::GameObject* board = tmpl->Instantiate(parent ? parent : canvas);
        auto* level = board->GetComponent<proto::LevelController>();
        // Counts in the same order as n above, so the third place of the lists sets the type of
        // "P3". A place that got no tile is skipped but still counted.
        int i = 0;
        for (const auto& f : floors)
            for (const Place& p : f)
                if (proto::Tile* t = Tile("P" + std::to_string(++i))) t->tileType = p.type;
        return level;
    }
    // Runs the board's first frame, its slide and its first clickability pass.
    void Settle() { Run(0.6); }

    proto::Tile* Tile(const std::string& name) const {
        // Searches the whole engine and takes the first match, so an earlier board with the same
        // names must be destroyed, and a frame run, before the next is built.
        for (auto* t : engine::Engine::Get().FindObjectsOfType<proto::Tile>(true))
            if (t->gameObject()->name() == name) return t;
        return nullptr;
    }
    // Empty places are left out, so gaps do not show: a lone type 2 in the third place reads as
    // {2}. Use BarTile to check a place.
    static std::vector<int> BarTypes(const proto::LevelController* level) {
        std::vector<int> out;
        for (int i = 0; i < proto::LevelController::kBarPlaces; ++i)
            if (proto::Tile* t = level->BarTile(i)) out.push_back(t->tileType);
        return out;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    int CountLines(const std::vector<std::string>& lines, const std::string& part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }

    engine::GameObject* canvas = nullptr;
    // Each captured line goes to exactly one list, errors by its level and the rest to other.
    std::vector<std::string> errors, other;

private:
    std::filesystem::path dir_;
};

}  // namespace prototest
