// The game's entry point.
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/AppBoot.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"

int main(int argc, char** argv) {
    AppOptions opts;
    std::vector<std::string> rest;
    std::string error;
    if (!ParseAppOptions(argc, argv, opts, rest, error)) {
        std::fprintf(stderr, "tilematch: %s\n", error.c_str());
        return 2;
    }
    BootApp(opts);
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!engine::Application::quitRequested()) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Engine::Get().Step(dt > 0.1f ? 0.1f : dt);
        int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
        std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
    }
    engine::Preferences::Save();
    return 0;
}
