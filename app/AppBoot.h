#pragma once
// Start-up shared by the game executable and the headless scenario runner:
// where the app keeps its data, the stored preferences, the registered scenes,
// and the first scene.
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::string prefsFile;     // empty: <data folder>/prefs.json
    std::string dataDir;       // empty: the user's data folder
    std::string cacheDir;      // empty: the user's cache folder
    std::string resourcesDir;  // empty: the packaged resources next to the sources
    long long seed = -1;       // -1: random
    int systemLanguage = -1;   // -1: from the environment
    float frameTime = 1.0f / 60.0f;
    std::string channel;       // empty: the packaged channel file's
    bool debugOverlays = false;  // the frame-rate label and the pointer sprite
};

// Parses "--prefs F --data D --cache D --resources D --seed N --language N --dt S
// --channel NAME --common KEY=VALUE --debug-overlays"; --common (KEY:=JSON for
// a JSON value) lays the value over that key of the common configuration file
// at once.
// leaves other arguments in `rest`. False with a message on a malformed option.
bool ParseAppOptions(int argc, char** argv, AppOptions& opts, std::vector<std::string>& rest, std::string& error);

// Applies the options, registers every scene and loads the start scene.
void BootApp(const AppOptions& opts);
