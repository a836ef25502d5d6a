// The game's entry point: the app in a real window, with sound.
//
//   tilematch [--prefs F] [--data D] [--cache D] [--resources D] [--seed N]
//             [--language N] [--dt S] [--frames N] [--seconds S]
//             [--save-last-frame FILE] [--scenario FILE [--out DIR]]
//
// --scenario runs a scenario file (docs/scenarios.md) inside the window: each
// frame pumps the window's events, steps the engine by the fixed frame time
// (--dt, default 1/60 s), renders and shows the frame; taps are mouse events of
// the window and screenshots save the frame it shows, written under --out
// (default "."); the random seed is 1 unless --seed says otherwise. Exit code
// 0 when the scenario passed, 1 when it failed or no window could be opened,
// 2 on bad options.
#include <cstdio>

#include "app/AppBoot.h"
#include "app/AppHooks.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Window.h"
#include "engine/scenario/ScenarioRunner.h"

namespace {

int RunScenarioInWindow(const engine::WindowOptions& win, const AppOptions& opts, const std::string& file,
                        const std::string& outDir) {
    engine::Window window;
    if (!window.Open(win)) {
        std::fprintf(stderr, "scenario FAILED: %s: no window could be opened\n", file.c_str());
        return 1;
    }
    // Fixed steps: real time moves with the frames, as in headless runs.
    engine::Engine::Get().SetFixedStepRealTime(true);
    engine::ScenarioRunner runner(MakeWindowScenarioHooks(window));
    runner.SetFrameTime(opts.frameTime);
    runner.SetOutputDir(outDir);
    bool ok = runner.RunFile(file);
    if (ok && window.closeRequested()) {
        std::fprintf(stderr, "scenario FAILED: %s: the window was closed before the scenario ended\n", file.c_str());
        return 1;
    }
    if (!ok) {
        std::fprintf(stderr, "scenario FAILED: %s\n", runner.failure().c_str());
        return 1;
    }
    std::printf("scenario passed in the window: %s (%d expectations)\n", file.c_str(), runner.expectationsChecked());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions opts;
    std::vector<std::string> rest;
    std::string error;
    if (!ParseAppOptions(argc, argv, opts, rest, error)) {
        std::fprintf(stderr, "tilematch: %s\n", error.c_str());
        return 2;
    }
    engine::WindowOptions win;
    std::string scenario, outDir = ".";
    try {
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == "--frames" && i + 1 < rest.size()) win.maxFrames = std::stoi(rest[++i]);
            else if (rest[i] == "--seconds" && i + 1 < rest.size()) win.maxSeconds = std::stod(rest[++i]);
            else if (rest[i] == "--save-last-frame" && i + 1 < rest.size()) win.saveLastFrame = rest[++i];
            else if (rest[i] == "--scenario" && i + 1 < rest.size()) scenario = rest[++i];
            else if (rest[i] == "--out" && i + 1 < rest.size()) outDir = rest[++i];
            else {
                std::fprintf(stderr, "tilematch: unknown option %s\n", rest[i].c_str());
                return 2;
            }
        }
    } catch (...) {
        std::fprintf(stderr, "tilematch: bad number in options\n");
        return 2;
    }
    if (scenario.empty() && outDir != ".") {
        std::fprintf(stderr, "tilematch: --out goes with --scenario\n");
        return 2;
    }
    if (!scenario.empty() && (win.maxFrames > 0 || win.maxSeconds > 0 || !win.saveLastFrame.empty())) {
        std::fprintf(stderr, "tilematch: --scenario runs to the scenario's end; use its screenshot lines\n");
        return 2;
    }
    // Scenarios start from the same random state as headless runs.
    if (!scenario.empty() && opts.seed < 0) opts.seed = 1;
    // The device opens on a worker thread while the first frame is shown.
    engine::Audio::OpenDeviceInBackground();
    BootApp(opts);
    int rc;
    if (scenario.empty()) {
        rc = engine::RunWindow(win);
    } else {
        // The scenario sets the pace, not the display.
        win.vsync = false;
        rc = RunScenarioInWindow(win, opts, scenario, outDir);
    }
    engine::Preferences::Save();
    engine::Audio::Reset();
    return rc;
}
