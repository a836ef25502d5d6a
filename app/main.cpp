// The game's entry point: the app in a real window, with sound.
//
//   tilematch [--prefs F] [--data D] [--resources D] [--seed N] [--language N]
//             [--frames N] [--seconds S] [--save-last-frame FILE]
#include <cstdio>

#include "app/AppBoot.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Window.h"

int main(int argc, char** argv) {
    AppOptions opts;
    std::vector<std::string> rest;
    std::string error;
    if (!ParseAppOptions(argc, argv, opts, rest, error)) {
        std::fprintf(stderr, "tilematch: %s\n", error.c_str());
        return 2;
    }
    engine::WindowOptions win;
    try {
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == "--frames" && i + 1 < rest.size()) win.maxFrames = std::stoi(rest[++i]);
            else if (rest[i] == "--seconds" && i + 1 < rest.size()) win.maxSeconds = std::stod(rest[++i]);
            else if (rest[i] == "--save-last-frame" && i + 1 < rest.size()) win.saveLastFrame = rest[++i];
            else {
                std::fprintf(stderr, "tilematch: unknown option %s\n", rest[i].c_str());
                return 2;
            }
        }
    } catch (...) {
        std::fprintf(stderr, "tilematch: bad number in options\n");
        return 2;
    }
    engine::Audio::SetBackend(engine::AudioBackend::Mixer);
    BootApp(opts);
    int rc = engine::RunWindow(win);
    engine::Preferences::Save();
    engine::Audio::Reset();
    return rc;
}
