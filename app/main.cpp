// The game's entry point: the app in a real window, with sound.
//
//   tilematch [--prefs F] [--data D] [--cache D] [--resources D] [--seed N]
//             [--language N] [--dt S] [--frames N] [--seconds S]
//             [--save-last-frame FILE] [--scenario FILE [--out DIR]] [--debug-overlays]
//
// --scenario runs a scenario file (docs/scenarios.md) inside the window: each
// frame pumps the window's events, steps the engine by the fixed frame time
// (--dt, default 1/60 s), renders and shows the frame; taps are mouse events of
// the window and screenshots save the frame it shows, written under --out
// (default "."); the random seed is 1 unless --seed says otherwise; the
// game's screen keeps its 1080 x 1920 (scaled to the window) so that frames
// are those of headless runs. Two commands drive the window itself:
// `window_size W H` resizes it and `window_screenshot FILE` saves all of it,
// bars included. Exit code 0 when the scenario passed, 1 when it failed or no
// window could be opened, 2 on bad options.
//
// Without --scenario the game's screen is the window's own size and frames
// are shown only when they changed.
#include <cstdio>
#include <filesystem>

#include "app/AppBoot.h"
#include "app/AppHooks.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Window.h"
#include "engine/scenario/ScenarioRunner.h"

namespace {

// The commands that drive the window a scenario runs in.
void RegisterWindowCommands(engine::Window& window, const AppOptions& opts, const std::string& outDir) {
    engine::Window* w = &window;
    float dt = opts.frameTime;
    engine::ScenarioRunner::RegisterCommand("window_size", [w, dt](const std::vector<std::string>& args) {
        int width = 0, height = 0;
        try {
            if (args.size() == 2) width = std::stoi(args[0]), height = std::stoi(args[1]);
        } catch (...) {
        }
        if (width <= 0 || height <= 0) return std::string("window_size needs a width and a height");
        w->Resize(width, height);
        // The new size arrives as a window event: frames run until it has.
        for (int i = 0; i < 120; ++i) {
            w->RunFrame(dt);
            engine::Viewport v = w->viewport();
            if (v.x * 2 + v.w >= width - 1 && v.x * 2 + v.w <= width && v.h == height) return std::string();
        }
        return std::string("the window did not take the size ") + args[0] + " x " + args[1];
    });
    engine::ScenarioRunner::RegisterCommand("window_screenshot", [w, outDir](const std::vector<std::string>& args) {
        if (args.size() != 1) return std::string("window_screenshot needs a file");
        std::filesystem::path file = args[0];
        if (file.is_relative()) file = std::filesystem::path(outDir) / file;
        return w->SaveWindowPicture(file.string()) ? std::string() : "cannot save the window to " + file.string();
    });
}

int RunScenarioInWindow(const engine::WindowOptions& win, const AppOptions& opts, const std::string& file,
                        const std::string& outDir) {
    engine::Window window;
    if (!window.Open(win)) {
        std::fprintf(stderr, "scenario FAILED: %s: no window could be opened\n", file.c_str());
        return 1;
    }
    // Fixed steps: real time moves with the frames, as in headless runs.
    engine::Engine::Get().SetFixedStepRealTime(true);
    RegisterWindowCommands(window, opts, outDir);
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
        // The scenario sets the pace, not the display, and sees the same
        // screen as headless runs.
        win.vsync = false;
        win.fixedScreen = true;
        rc = RunScenarioInWindow(win, opts, scenario, outDir);
    }
    engine::Preferences::Save();
    engine::Audio::Reset();
    return rc;
}
