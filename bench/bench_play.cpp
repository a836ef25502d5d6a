// The tile game's play scene and start-up:
// - one frame of the "Play" scene on the level with the most tiles, in play,
//   headless and rendered off-screen at 1080 x 1920; the median and the 99th
//   percentile of the frames are reported as counters (milliseconds);
// - the same frame drawn in full every time (no rows kept from the last one);
// - frames of the play scene left untouched and of the menu left alone, each
//   redrawing only the rows that changed as the window does, at the
//   reference size and at the window's default pixel size (518 x 921), on
//   one raster thread; `core_pct_60fps` is the share of one core those
//   frames take at 60 frames a second;
// - from the first scene to the first frame in which the menu's Play button
//   has finished its show animation and reacts, every frame rendered, with the scenes' own waits
//   (the loading scene's 2 s and the menu's 0.75 s show) run on the frame
//   clock, so the time measured is the work of those frames alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RasterThreads.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "foundation/Language.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/MenuManager.h"
#include "tilegame/meta/TileScenes.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"
#include "bench/BenchLevels.h"

using namespace engine;

namespace {

using bench::LargestLevel;

constexpr float kDt = 1.0f / 60.0f;

std::string PrefsFile() {
    return (std::filesystem::temp_directory_path() / ("tm_bench_play_" + std::to_string(::getpid()) + ".json")).string();
}

// A fresh engine and store with the game's scenes, the tutorials done.
void Fresh() {
    Log::SetDebugEnabled(false);
    Application::SetHeadless(true);
    Engine::Get().SetFixedStepRealTime(true);
    Engine::Get().Reset();
    tween::KillAll();
    Physics2D::Reset();
    Screen::SetSize(1080, 1920);
    std::filesystem::remove(PrefsFile());
    Preferences::Open(PrefsFile());
    ConfigTile::ResetRunState();
    Language::ResetMain();
    Random::InitState(1);
    for (const char* k : {ConfigTile::TUT_1, ConfigTile::TUT_2, ConfigTile::TUT_3, ConfigTile::TUT_4})
        Preferences::SetInt(k, 1);
    RegisterTileScenes();
}

void Done() {
    Engine::Get().Reset();
    Preferences::Close();
    std::filesystem::remove(PrefsFile());
}

void Percentiles(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void PlayFrames(benchmark::State& state, bool render, bool full = false) {
    Fresh();
    Preferences::SetInt(ConfigTile::CURR_LEVEL, LargestLevel());
    Engine::Get().LoadScene("Play");
    for (int i = 0; i < 600 && ConfigTile::gameState != GAME_STATE::PLAYING; ++i) Engine::Get().Step(kDt);
    if (ConfigTile::gameState != GAME_STATE::PLAYING) {
        state.SkipWithError("the play scene did not start play");
        Done();
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Engine::Get().Step(kDt);
        if (full) Renderer::Get().ForgetFrame();
        if (render) benchmark::DoNotOptimize(Renderer::Get().RenderFrame().width());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    Percentiles(state, std::move(ms));
    state.counters["level"] = LargestLevel();
    if (full) {
        // What a full frame draws: quads, and the pixels their boxes cover
        // over the screen's (the overdraw).
        Texture target(Screen::width(), Screen::height());
        DrawHistory drawn;
        Renderer::Get().Render(target, &drawn);
        double covered = 0;
        for (const auto& op : drawn.ops)
            if (!op.fill)
                covered += static_cast<double>(op.quad.box.x1 - op.quad.box.x0) * (op.quad.box.y1 - op.quad.box.y0);
        state.counters["quads"] = static_cast<double>(drawn.ops.size());
        state.counters["overdraw"] = covered / (static_cast<double>(target.width()) * target.height());
    }
    Done();
}

void BM_PlaySceneFrameHeadless(benchmark::State& state) { PlayFrames(state, false); }
void BM_PlaySceneFrameRendered(benchmark::State& state) { PlayFrames(state, true); }
void BM_PlaySceneFrameRenderedFull(benchmark::State& state) { PlayFrames(state, true, true); }

// Steps and renders `frames` frames, returning each one's milliseconds.
std::vector<double> TimedFrames(int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        Engine::Get().Step(kDt);
        benchmark::DoNotOptimize(Renderer::Get().RenderFrame().width());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return ms;
}

void ReportIdleFrames(benchmark::State& state, std::vector<double> ms) {
    Percentiles(state, ms);
    double sum = 0;
    for (double v : ms) sum += v;
    state.counters["core_pct_60fps"] = ms.empty() ? 0 : sum / ms.size() * 60 / 10;
}

// Argument: screen width (1080: 1080 x 1920; 518: 518 x 921).
void ScreenFor(benchmark::State& state) {
    if (state.range(0) == 1080) Screen::SetSize(1080, 1920);
    else Screen::SetSize(518, 921);
}

// The window loop's way with frames, on the frame clock: a frame that shows
// nothing new with nothing due next lets the loop sleep until the engine's
// next timed work (at most 0.25 s), and the next frame covers the sleep.
// Returns the share of one core (percent) the frames of `seconds` took.
double WindowLoopLoad(double seconds) {
    double cpuMs = 0, simulated = 0, dt = kDt;
    while (simulated < seconds) {
        const auto t0 = std::chrono::steady_clock::now();
        Engine::Get().Step(static_cast<float>(dt));
        Renderer::Get().RenderFrame();
        const bool changed = !Renderer::Get().changedRows().empty();
        const double wait = Engine::Get().SecondsUntilWork();
        cpuMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        simulated += dt;
        dt = !changed && wait > kDt ? std::min(wait, 0.25) : kDt;
    }
    return cpuMs / seconds / 10;
}

void StartLargestLevel() {
    Preferences::SetInt(ConfigTile::CURR_LEVEL, LargestLevel());
    Engine::Get().LoadScene("Play");
    for (int i = 0; i < 600 && ConfigTile::gameState != GAME_STATE::PLAYING; ++i) Engine::Get().Step(kDt);
    TimedFrames(120);  // the board's deal settles
}

// One raster thread, a fresh engine and the screen of the argument; and back.
void BeginSettledRun(benchmark::State& state) {
    RasterThreads::SetCount(1);
    Fresh();
    ScreenFor(state);
}

void EndSettledRun() {
    Done();
    RasterThreads::SetCount(0);
}

// Times one frame per iteration, then the window loop's load over 5 s.
void MeasureSettledFrames(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(TimedFrames(1)[0]);
    ReportIdleFrames(state, std::move(ms));
    state.counters["window_loop_core_pct"] = WindowLoopLoad(5);
}

// The largest level in play, nothing touched: the star bar drains.
void BM_PlaySceneUntouched(benchmark::State& state) {
    BeginSettledRun(state);
    StartLargestLevel();
    MeasureSettledFrames(state);
    EndSettledRun();
}

// The largest level paused (its pause popup up).
void BM_PlayScenePaused(benchmark::State& state) {
    BeginSettledRun(state);
    StartLargestLevel();
    if (GamePlayManager* gm = GamePlayManager::instance.get()) gm->TouchPause();
    TimedFrames(120);  // the popup's show
    double load = 0;
    for (auto _ : state) load = WindowLoopLoad(10);
    state.counters["window_loop_core_pct"] = load;
    EndSettledRun();
}

// The menu, up and left alone: only its floating logo moves.
void BM_MenuIdle(benchmark::State& state) {
    BeginSettledRun(state);
    Engine::Get().LoadScene(kTileFirstSceneIndex);
    TimedFrames(360);  // the loading scene's wait and the menu's show
    MeasureSettledFrames(state);
    EndSettledRun();
}

void BM_StartToFirstInteractiveMenuFrame(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        state.ResumeTiming();
        Engine::Get().LoadScene(kTileFirstSceneIndex);
        frames = 0;
        bool hidden = false;  // the menu has set its buttons up (all hidden)
        for (; frames < 600; ++frames) {
            Engine::Get().Step(kDt);
            benchmark::DoNotOptimize(Renderer::Get().RenderFrame().width());
            MenuManager* menu = MenuManager::instance.get();
            KTUIButton* play = menu ? menu->btnPlay.get() : nullptr;
            if (!play) continue;
            if (!play->gameObject()->activeSelf()) hidden = true;
            auto* view = play->gameObject()->GetComponent<KTUIView>();
            if (hidden && play->gameObject()->activeInHierarchy() && play->Interactable() && view && view->IsVisible())
                break;
        }
    }
    state.counters["frames"] = frames;
    Done();
}

BENCHMARK(BM_PlaySceneFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_PlaySceneFrameRendered)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_PlaySceneFrameRenderedFull)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_PlaySceneUntouched)->Arg(1080)->Arg(518)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_PlayScenePaused)->Arg(1080)->Arg(518)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MenuIdle)->Arg(1080)->Arg(518)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_StartToFirstInteractiveMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
