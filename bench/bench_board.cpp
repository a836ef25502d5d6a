// The tile board on the largest of the 1000 levels: loading its template and
// dealing it (the board's first frame: floors read, kinds dealt, every tile
// made with its entry flight), and the cover update of one tap (the tapped
// tile's sensor switched off, so the tiles below lose a cover, then the frame
// that follows).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Template.h"
#include "engine/tween/Tweens.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/ItemTile.h"
#include "tilegame/play/ItemTileCheckCollision.h"
#include "tilegame/play/SuggestSearch.h"
#include "bench/BenchLevels.h"

using namespace engine;

namespace {

using bench::LargestLevel;

constexpr float kDt = 1.0f / 60.0f;

void Fresh() {
    Engine::Get().Reset();
    tween::KillAll();
    Physics2D::Reset();
    ConfigTile::ResetRunState();
    Random::InitState(1);
    auto* play = GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    play->level = LargestLevel();
}

std::string LevelPath() { return "NewLevel/Level" + std::to_string(LargestLevel()); }

void Quiet() {
    Log::SetDebugEnabled(false);
    Application::SetHeadless(true);
    Engine::Get().SetFixedStepRealTime(true);
}

// One timed deal of a level's text: parsed, built, its first frame run (and,
// with `entry`, the whole entry until play starts). Returns the board's tiles.
size_t Deal(benchmark::State& state, const std::string& text, bool entry) {
    state.PauseTiming();
    Fresh();
    state.ResumeTiming();
    auto t = Template::Parse(text, LevelPath());
    GameObject* go = t->Instantiate();
    Engine::Get().Step(kDt);
    auto* board = go->GetComponent<GameLevelManager>();
    if (entry) Engine::Get().Advance(board->StartPlayDelay() + 0.1, kDt);
    size_t tiles = board->CollectBoardTiles().size();
    benchmark::DoNotOptimize(tiles);
    return tiles;
}

// Parsing the template text, building the board and running its first frame.
void BM_LoadAndDealLargestLevel(benchmark::State& state) {
    Quiet();
    const std::string text = Resources::LoadText(LevelPath()).value_or("");
    size_t tiles = 0;
    for (auto _ : state) tiles = Deal(state, text, false);
    state.counters["level"] = LargestLevel();
    state.counters["tiles"] = static_cast<double>(tiles);
    Engine::Get().Reset();
}

// The largest level with its floors' cells replaced: one floor holds a
// block of `tiles` cells (rows of 40), the others none; for the cost of
// dealing a board as it grows up to the most tiles a level may have.
std::string LevelWithTiles(const std::string& text, int tiles) {
    Json j = Json::parse(text);
    std::vector<Json*> stack{&j};
    bool first = true;
    while (!stack.empty()) {
        Json* n = stack.back();
        stack.pop_back();
        if (n->is_object() && n->value("type", "") == "Tilemap") {
            Json cells = Json::array();
            for (int i = 0; first && i < tiles; ++i) cells.push_back({i % 40, i / 40});
            (*n)["fields"]["cells"] = std::move(cells);
            first = false;
            continue;
        }
        if (n->is_structured())
            for (auto& child : *n) stack.push_back(&child);
    }
    return j.dump();
}

// Parsing, building and the first frame of a board of state.range(0) tiles
// on one floor; with state.range(1) set, the whole entry until play starts.
void BM_DealGrowingBoard(benchmark::State& state) {
    Quiet();
    const std::string text = LevelWithTiles(Resources::LoadText(LevelPath()).value_or(""), static_cast<int>(state.range(0)));
    size_t tiles = 0;
    for (auto _ : state) tiles = Deal(state, text, state.range(1) != 0);
    state.counters["tiles"] = static_cast<double>(tiles);
    Engine::Get().Reset();
}

// A landed board in play, and a top tile that covers tiles below it.
struct LandedBoard {
    GameLevelManager* board = nullptr;
    ItemTile* top = nullptr;
};

LandedBoard Land() {
    Fresh();
    LandedBoard b;
    b.board = Template::Load(LevelPath())->Instantiate()->GetComponent<GameLevelManager>();
    Engine::Get().Advance(b.board->StartPlayDelay() + 0.1, kDt);
    for (ItemTile* t : b.board->CollectBoardTiles())
        if (t->floorIndex == b.board->floorCount() - 1 && t->GetTouch_Avaiable()) b.top = t;
    return b;
}

// The cover update itself: the sensor switched off reports its exits at once
// and the tiles below count down and schedule their touch; then the contact
// pass. Putting the tile back (its sensor on, the enters) is not timed.
void BM_TapCoverUpdate(benchmark::State& state) {
    Quiet();
    LandedBoard b = Land();
    GameObject* sensor = b.top->sensorObject();
    for (auto _ : state) {
        sensor->SetActive(false);
        Physics2D::UpdateContacts();
        state.PauseTiming();
        sensor->SetActive(true);
        Physics2D::UpdateContacts();
        Engine::Get().Step(kDt);
        state.ResumeTiming();
    }
    state.counters["contacts"] = Physics2D::contactCount();
    Engine::Get().Reset();
}

// A whole tap through the pointer path (tile to the bar) and the frame after
// it, on the landed largest board; the bar is emptied and the tile put back
// untimed.
void BM_TapAndFrame(benchmark::State& state) {
    Quiet();
    LandedBoard b = Land();
    GameObject* floor = b.board->listFloors[static_cast<size_t>(b.top->floorIndex)].get();
    for (auto _ : state) {
        b.top->SetTouchItemTile();
        Engine::Get().Step(kDt);
        state.PauseTiming();
        GameObject* holder = b.top->gameObject()->parent();
        b.top->gameObject()->SetParent(floor, true);
        b.top->SetItemTile_Undo_Now();
        Engine::Get().Destroy(holder);
        b.board->listItemSlots.clear();
        b.board->listCheckUndo_ItemTileSlots.clear();
        Engine::Get().Step(kDt);
        Engine::Get().Advance(0.15, kDt);
        state.ResumeTiming();
    }
    Engine::Get().Reset();
}

// The suggest search over the largest board (every tile, a third of them
// tappable) for each bar of 0 to 6 slots whose kinds have no tappable partner,
// so that every step of the search runs.
void BM_SuggestSearch(benchmark::State& state) {
    Random::InitState(3);
    std::vector<SuggestTile> tiles;
    for (int i = 0; i < 219; ++i) tiles.push_back({1 + Random::Range(0, 19), i % 3 == 0});
    std::vector<std::vector<int>> bars;
    for (int n = 0; n <= 6; ++n) bars.push_back(std::vector<int>(static_cast<size_t>(n), 20));
    size_t found = 0;
    for (auto _ : state)
        for (auto& bar : bars) found += AI_Suggest(bar, tiles).size();
    benchmark::DoNotOptimize(found);
}

}  // namespace

BENCHMARK(BM_SuggestSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndDealLargestLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DealGrowingBoard)
    ->ArgsProduct({{219, 750, 1500}, {0, 1}})
    ->ArgNames({"tiles", "entry"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapCoverUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapAndFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
