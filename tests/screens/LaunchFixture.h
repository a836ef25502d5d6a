/*
 * Runs a whole app launch in real time against an HTTP server inside the test process. SetUp
 * clears the state shared across the process and starts the server; a test then adjusts the answer
 * fields, calls Boot and steps the engine with RunUntil or Frames until the launch gets where it
 * should. The request handlers run beside the test's thread, so the counters, the kept Range
 * headers and the error lines are written under logMutex and read through getters that lock it.
 * The handlers and the log sink hold a pointer to the fixture, which is why TearDown detaches them
 * before the members go away.
 */
#pragma once
// Fixture of the launch tests: the packaged content, fresh data and cache
// folders, the real start scene (whose root carries the HTTP clients) and a
// local server standing in for the version server and the pack host.
//
// The server answers "/AppVersion" with `storeVersion` for the store check
// (type=get) and `cloudVersion` for the pack check (type=get_cloudres), and
// "/pack.zip" from `pack` (HEAD: its length; GET: "Range: bytes=N-" gives 206
// with the rest). Every Range header the pack GETs carried is kept.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Template.h"
#include "foundation/AppPreLoad.h"
#include "foundation/AppSceneBase.h"
#include "foundation/CloudRes.h"
#include "foundation/Config.h"
#include "foundation/Device.h"
#include "foundation/Language.h"
#include "foundation/LanguageManager.h"
#include "net/AppVersion.h"
#include "net/ZipLib.h"
#include "support/LocalHttpServer.h"
#include "support/TestFolder.h"

namespace launchtest {

namespace fs = std::filesystem;

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshTestFolder("launch");
        auto& e = engine::Engine::Get();
        e.Reset();
        e.SetFixedStepRealTime(true);
        engine::Application::SetHeadless(true);
        engine::Application::SetDataPaths((dir / "data").string(), (dir / "cache").string());
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "cache");
        // The preferences file lies in the fresh data folder, so no flag stored by an earlier
        // launch can steer this one.
        engine::Preferences::Open((dir / "data" / "prefs.json").string());
        engine::Resources::SetRoot("");
        engine::JavaBridge::SetHost(nullptr);
        engine::Screen::SetSize(1080, 1920);
        engine::Application::SetSystemLanguage(10);
        ResetSingletons();
        // Only error lines are kept, for ErrorContains. The lock is there because lines may be
        // logged from a thread other than the test's.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        server.OnGet("/AppVersion", [this](const httplib::Request& req, httplib::Response& res) {
            // Any type other than "get_cloudres" is counted and answered as the store check.
            bool cloud = req.get_param_value("type") == "get_cloudres";
            {
                // The query is counted on arrival and the answer only after the delay. With
                // versionDelayMs = 500 a test can therefore catch the moment when StoreQueries()
                // is 1 and StoreAnswers() still 0.
                std::lock_guard<std::mutex> lock(logMutex);
                (cloud ? cloudQueries : storeQueries)++;
            }
            // Sleeps with the lock released; otherwise the getters and the other handler would
            // block for the whole delay.
            if (versionDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(versionDelayMs));
            {
                std::lock_guard<std::mutex> lock(logMutex);
                if (!cloud) ++storeAnswers;
            }
            // cloudStatus lets a test make the pack check fail on its own; the store check keeps
            // answering 200.
            res.status = cloud ? cloudStatus : 200;
            res.set_content(cloud ? cloudVersion : storeVersion, "text/plain");
        });
        server.OnGet("/pack.zip", [this](const httplib::Request& req, httplib::Response& res) {
            std::string body;
            {
                std::lock_guard<std::mutex> lock(logMutex);
                // HEAD requests come through this same handler, hence the test of the method. A
                // GET without the header still adds an entry, an empty one, so the size of the
                // list is the number of pack GETs.
                if (req.method == "GET") ranges.push_back(req.get_header_value("Range"));
                body = pack;
            }
            // The server's own range handling cuts the body for a 206.
            res.status = req.has_header("Range") ? 206 : 200;
            res.set_content(body, "application/zip");
        });
        // The routes are in place before the server starts. A fatal failure here makes GoogleTest
        // skip the test body.
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        // Unpacking has to end before the engine is reset and the folder deleted, as it may still
        // be writing files and reporting to its delegate.
        ZipLib::main().Wait();
        ZipLib::main().SetDelegate(nullptr);
        engine::Engine::Get().Reset();
        engine::Log::SetSink(nullptr);
        // Stopped explicitly because members are destroyed in reverse order: the mutex and the
        // strings used by the handlers would be gone before the server.
        server.Stop();
        ResetSingletons();
        engine::Preferences::Close();
        engine::Screen::Reset();
        engine::Engine::Get().SetFixedStepRealTime(false);
        // With an error code, a folder that cannot be deleted does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Called from both SetUp and TearDown, so a launch neither inherits state nor leaves any
    // behind. AppPreLoad and AppVersion are not replaced like the first four; their fields are put
    // back one by one.
    static void ResetSingletons() {
        Config::ResetMain();
        CloudRes::ResetMain();
        Language::ResetMain();
        LanguageManager::ResetMain();
        AppPreLoad::main().Init();
        AppPreLoad::main().launchCount = 0;
        AppVersion::main().callbackFinished = nullptr;
        AppVersion::main().appVersionBase.reset();
        AppPreLoad::main().statisticsInitCount = 0;
    }

    // Starts the app's start scene on `channel`; `packPath` "" means no pack
    // address. Build scene 1 only counts its loads.
    void Boot(bool multiScene, const std::string& channel = "oppo", const std::string& packVersion = "1.0.0",
              bool withPack = true) {
        // The channel file is set before the configuration is used below and before the scene
        // loads.
        engine::DesktopJavaHost::Current()->SetAsset("GameData/common/channel.json",
                                                     "{\"channel_android\":\"" + channel + "\"}");
        auto& e = engine::Engine::Get();
        engine::RegisterTemplateScene("AppScene", 0, "Scenes/AppScene");
        e.RegisterScene("TileFirst", 1, [this] { ++sceneOneLoads; });
        Config& c = Config::main();
        (*c.rootJsonCommon)["VERSION_SERVER_HOST"] = server.base();
        // Without a pack the whole cloud configuration is dropped, the version along with the
        // address.
        if (withPack) {
            c.rootJsonCloudRes = JsonData{{"zip", {{"url", server.base() + "/pack.zip"}}}, {"version", packVersion}};
        } else {
            c.rootJsonCloudRes.reset();
        }
        e.LoadScene(0);
        ASSERT_NE(AppSceneBase::main(), nullptr);
        // The scene root exists only after LoadScene, so the flag cannot be set earlier. No frame
        // has been stepped yet, so it is in place before the first one.
        AppSceneBase::main()->multiScene = multiScene;
    }

    // The limit is wall-clock time, since the answers come from a real server. The condition is
    // evaluated once more at the end, so a success in the very last step still counts; false means
    // time ran out.
    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::Engine::Get().Step(1.0f / 60.0f);
            // Gives the server and network threads time to work between two frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Get().Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    UIViewController* RootScreen() const {
        AppSceneBase* r = AppSceneBase::main();
        return r ? r->rootViewController : nullptr;
    }
    std::string CacheFile(const std::string& rel) const { return (dir / "cache" / rel).string(); }
    // A missing file reads as an empty string, the same as an empty file.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    int StoreAnswers() {
        std::lock_guard<std::mutex> lock(logMutex);
        return storeAnswers;
    }
    int StoreQueries() {
        std::lock_guard<std::mutex> lock(logMutex);
        return storeQueries;
    }
    int CloudQueries() {
        std::lock_guard<std::mutex> lock(logMutex);
        return cloudQueries;
    }
    std::vector<std::string> Ranges() {
        std::lock_guard<std::mutex> lock(logMutex);
        return ranges;
    }
    bool ErrorContains(const std::string& part) {
        std::lock_guard<std::mutex> lock(logMutex);
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    LocalHttpServer server;
    std::mutex logMutex;
    std::vector<std::string> errors, ranges;
    // cloudVersion equals the default packVersion of Boot, so the pack check reports no newer pack
    // until a test changes one of the two.
    std::string storeVersion = "0.9.0", cloudVersion = "1.0.0", pack;
    int cloudStatus = 200, versionDelayMs = 0;
    int storeQueries = 0, cloudQueries = 0, storeAnswers = 0;
    // Raised by the scene callback while the engine loads a scene, not by a request handler, so it
    // needs no lock.
    int sceneOneLoads = 0;
};

}  // namespace launchtest
