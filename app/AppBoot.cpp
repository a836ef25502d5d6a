/*
 * Turns the command line into an AppOptions and uses it to bring the engine up to its first scene.
 * Parsing only fills the struct, except for --common, which goes to Config at once and so is in
 * place before BootApp runs. BootApp then sets engine-wide state in a fixed order: headless mode
 * and data paths, the preferences store whose default place depends on those paths, the session,
 * the scene registrations and, once these are done, the load of scene 0. An empty resources folder
 * or channel, or a negative seed or language, leaves the matching engine setting untouched.
 */
#include "app/AppBoot.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/KitSampleScenes.h"
#include "app/GateSampleScene.h"
#include "app/ShellSampleScene.h"
#include "app/NetSampleScene.h"
#include "app/PlatformSampleScene.h"
#include "app/SampleScene.h"
#include "app/samples/AdSampleRoot.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Template.h"
#include "foundation/Config.h"
#include "foundation/AppSession.h"
#include "tilegame/meta/KitDemoScene.h"
#include "tilegame/meta/PopupDemoScene.h"
#include "tilegame/meta/TileScenes.h"
#include "tilegame/play/BoardScenes.h"
#include "tilegame/play/prototype/PrototypeScene.h"
#include "tools/debug/DebugOverlays.h"

// Starts at index 1, past the program name. Options are stored as they are met, so a repeated one
// replaces the earlier value, and a false return leaves those already read in place. Arguments it
// does not know go to rest in their order: "--frames 10" passes through as two entries, which main
// pairs up again.
bool ParseAppOptions(int argc, char** argv, AppOptions& opts, std::vector<std::string>& rest, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as it stands, even when it begins with a dash, which is
        // what lets "--seed -1" through. Moving i past it keeps the loop from reading the value as
        // an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Declared outside the try so that the handler can quote the text that failed to convert.
        std::string v;
        try {
            if (a == "--prefs") {
                if (!value(opts.prefsFile)) return false;
            } else if (a == "--data") {
                if (!value(opts.dataDir)) return false;
            } else if (a == "--cache") {
                if (!value(opts.cacheDir)) return false;
            } else if (a == "--channel") {
                if (!value(opts.channel)) return false;
            } else if (a == "--debug-overlays") {
                opts.debugOverlays = true;
            } else if (a == "--common") {
                if (!value(v)) return false;
                // Splits at the first '=', so the value may hold more of them: "a=b=c" gives the
                // key "a" and the value "b=c". An '=' at position 0 leaves no key and is refused.
                size_t eq = v.find('=');
                if (eq == std::string::npos || eq == 0) {
                    error = "--common needs KEY=VALUE or KEY:=JSON, not " + v;
                    return false;
                }
                // eq is at least 1 here, so the character before it exists. "k:=5" has eq 2 and a
                // ':' at 1, which gives the key "k" and a raw "5"; "k=5" gives the same key with a
                // plain value.
                bool raw = v[eq - 1] == ':';
                std::string key = v.substr(0, raw ? eq - 1 : eq);
                if (!Config::SetCommonOverride(key, v.substr(eq + 1), raw)) {
                    error = "--common " + v + ": not a key and a value";
                    return false;
                }
            } else if (a == "--resources") {
                if (!value(opts.resourcesDir)) return false;
            } else if (a == "--seed") {
                if (!value(v)) return false;
                // The number conversions throw when the text does not start with a number or the
                // number is out of range; the handler below turns both into an error message.
                opts.seed = std::stoll(v);
            } else if (a == "--language") {
                if (!value(v)) return false;
                opts.systemLanguage = std::stoi(v);
            } else if (a == "--dt") {
                if (!value(v)) return false;
                opts.frameTime = std::stof(v);
                // Negating the whole range also refuses NaN, which stof accepts and which fails
                // both comparisons. 1 passes and 0 does not.
                if (!(opts.frameTime > 0 && opts.frameTime <= 1)) {
                    error = "--dt must be in (0, 1]";
                    return false;
                }
            } else {
                rest.push_back(a);
            }
        } catch (...) {
            error = a + ": not a number: " + v;
            return false;
        }
    }
    return true;
}

void BootApp(const AppOptions& opts) {
    using namespace engine;
    Application::SetHeadless(opts.headless);
    // The two folders are set as a pair, so giving one fills in the other: --data D alone puts the
    // cache in D/cache, and --cache alone keeps the current data folder.
    if (!opts.dataDir.empty() || !opts.cacheDir.empty()) {
        std::string data = opts.dataDir.empty() ? Application::persistentDataPath() : opts.dataDir;
        std::string cache = opts.cacheDir.empty() ? data + "/cache" : opts.cacheDir;
        Application::SetDataPaths(data, cache);
    }
    if (!opts.resourcesDir.empty()) Resources::SetRoot(opts.resourcesDir);
    // Zero is a usable seed, so the test is for negative values only.
    if (opts.seed >= 0) Random::InitState(static_cast<uint64_t>(opts.seed));
    if (opts.systemLanguage >= 0) Application::SetSystemLanguage(opts.systemLanguage);
    // A build's channel is its packaged channel file; --channel lays one over it.
    if (!opts.channel.empty())
        if (auto* host = DesktopJavaHost::Current())
            host->SetAsset("GameData/common/channel.json", nlohmann::json{{"channel_android", opts.channel}}.dump());
    // A scenario in a window is not headless, so it turns this on itself after BootApp.
    Engine::Get().SetFixedStepRealTime(opts.headless);
    // Read after the data paths are set, so that --data D alone places the store at D/prefs.json.
    std::string prefs = opts.prefsFile.empty() ? Application::persistentDataPath() + "/prefs.json" : opts.prefsFile;
    // The store's folder must exist before the first save.
    std::error_code ec;
    // A bare file name has an empty parent path and needs no folder. With the error code passed
    // in, a failure is reported instead of thrown, and start-up goes on after logging it.
    if (auto dir = std::filesystem::path(prefs).parent_path(); !dir.empty()) std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("cannot create the folder of the preferences store " + prefs + ": " + ec.message());
    Preferences::Open(prefs);
    AppSession::Begin();

    // The app starts in the framework's start scene, build scene 0, whose
    // root hands over to the tile game's first scene, build scene 1. The
    // showcase is reachable by its name.
    if (!Engine::Get().HasScene("AppScene")) RegisterTemplateScene("AppScene", 0, "Scenes/AppScene");
    RegisterSampleScene(kSampleSceneIndex);
    RegisterKitSampleScenes();
    RegisterGateSampleScene();
    RegisterShellSampleScene();
    RegisterNetSampleScene();
    RegisterPlatformSampleScene();
    RegisterAdSampleScene();
    RegisterBoardScenes();
    proto::RegisterPrototypeScene();
    RegisterKitDemoScene();
    RegisterPopupDemoScene();
    RegisterTileScenes();
    // Images are decoded when a scene asks for them and dropped after the
    // scene change that leaves them unused.
    Resources::ReleaseUnusedAfterSceneLoads();
    // Scene 0 is found by its build index, so it has to be registered by now.
    Engine::Get().LoadScene(0);
    if (opts.debugOverlays) DebugOverlays::Install();
}
