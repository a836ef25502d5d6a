#pragma once
// Fixture of the house-ad banner and link bar tests: the screens fixture with
// a scene root and a local server, and waits bounded by real time for its
// answers.
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "ScreensTestSupport.h"
#include "engine/net/WebRequest.h"
#include "engine/serial/Template.h"
#include "foundation/DataApp.h"
#include "net/HttpRequest.h"
#include "support/LocalHttpServer.h"

namespace screenstest {

class HouseAdTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Platform2::isAndroid = true;
        engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getAppName", "Tile Match");
        engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getPackage", "com.vantor.tilematch");
    }
    void TearDown() override {
        Config::ClearCommonOverrides();
        ScreensTest::TearDown();
        server.Stop();
    }
    // The scene root, then the view of that template on the main canvas.
    template <class T>
    T* MakeOnCanvas(const std::string& key) {
        MakeRoot();
        auto tpl = PrefabCache::main().Load(key);
        engine::GameObject* go = tpl ? tpl->Instantiate(DataApp::main().mainCanvas()) : nullptr;
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Drops the response cache's copy of an address, so the next ask goes out.
    static void ForgetCache(const std::string& url) {
        std::error_code ec;
        fs::remove(HttpRequest::GetCatchFilePathOfUrl(url), ec);
    }
    // Routes are added before the server starts; answers may change later.
    void StartServer() { ASSERT_TRUE(server.Start()); }
    // Frames until every web request has been answered and `done` holds.
    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!(done() && engine::WebRequest::inFlight() == 0) && std::chrono::steady_clock::now() < until) {
            engine::Engine::Get().Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool Settle() {
        return RunUntil([] { return true; });
    }
    static std::string PackagedPicture(const std::string& rel) {
        std::ifstream in(engine::Resources::resourcesRoot() + "/" + rel, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void ServePicture(const std::string& path, const std::string& rel) {
        std::string bytes = PackagedPicture(rel);
        server.OnGet(path, [bytes](const httplib::Request&, httplib::Response& res) {
            res.set_content(bytes, "image/png");
        });
    }

    // The answer of `path`, which a test may change between requests (the
    // server keeps the first handler of a path, so this one reads a slot).
    void SetAnswer(const std::string& path, int status, std::string body) {
        std::lock_guard<std::mutex> lock(mu);
        if (!answers.count(path))
            server.OnGet(path, [this, path](const httplib::Request&, httplib::Response& res) {
                std::lock_guard<std::mutex> l(mu);
                res.status = answers[path].first;
                res.set_content(answers[path].second, "application/json");
            });
        answers[path] = {status, std::move(body)};
    }

    static constexpr const char* kUtils = "com.vantor.common.CommonUtils";
    std::mutex mu;
    std::map<std::string, std::pair<int, std::string>> answers;
    LocalHttpServer server;
};

}  // namespace screenstest
