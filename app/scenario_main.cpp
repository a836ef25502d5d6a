// Headless scenario runner: starts the real app with no window (fixed frame
// step, silent sound) and runs one scenario file. Exit code 0 when every
// command and expectation passed.
//
//   tilematch_scenario [--prefs F] [--data D] [--resources D] [--seed N]
//                      [--language N] [--dt S] [--out DIR] [--fresh]
//                      [--prefs-init FILE] [--channel NAME] [--debug-overlays] scenario.txt
// --fresh empties the data folder and the preferences first; --prefs-init
// starts from a copy of a prepared preferences file.
#include <cstdio>
#include <filesystem>

#include "app/AppBoot.h"
#include "app/AppHooks.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/scenario/ScenarioRunner.h"

int main(int argc, char** argv) {
    AppOptions opts;
    opts.headless = true;
    opts.seed = 1;
    std::vector<std::string> rest;
    std::string error;
    if (!ParseAppOptions(argc, argv, opts, rest, error)) {
        std::fprintf(stderr, "tilematch_scenario: %s\n", error.c_str());
        return 2;
    }
    std::string outDir = ".";
    std::string prefsInit;
    bool fresh = false;
    std::vector<std::string> files;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--out" && i + 1 < rest.size()) outDir = rest[++i];
        else if (rest[i] == "--prefs-init" && i + 1 < rest.size()) prefsInit = rest[++i];
        else if (rest[i] == "--fresh") fresh = true;
        else files.push_back(rest[i]);
    }
    if (files.size() != 1) {
        std::fprintf(stderr, "usage: tilematch_scenario [options] scenario.txt\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fresh) {
        // Start from nothing: no stored preferences, empty data and cache folders.
        if (!opts.dataDir.empty()) fs::remove_all(opts.dataDir, ec);
        if (!opts.cacheDir.empty()) fs::remove_all(opts.cacheDir, ec);
        if (!opts.prefsFile.empty()) fs::remove(opts.prefsFile, ec);
    }
    if (!prefsInit.empty()) {
        if (opts.prefsFile.empty()) {
            std::fprintf(stderr, "tilematch_scenario: --prefs-init needs --prefs\n");
            return 2;
        }
        fs::create_directories(fs::path(opts.prefsFile).parent_path(), ec);
        fs::copy_file(prefsInit, opts.prefsFile, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "tilematch_scenario: cannot copy %s: %s\n", prefsInit.c_str(), ec.message().c_str());
            return 2;
        }
    }
    BootApp(opts);
    engine::ScenarioRunner runner(MakeScenarioHooks());
    runner.SetFrameTime(opts.frameTime);
    runner.SetOutputDir(outDir);
    bool ok = runner.RunFile(files[0]);
    engine::Preferences::Save();
    if (!ok) {
        std::fprintf(stderr, "scenario FAILED: %s\n", runner.failure().c_str());
        return 1;
    }
    std::printf("scenario passed: %s (%d expectations)\n", files[0].c_str(), runner.expectationsChecked());
    return 0;
}
