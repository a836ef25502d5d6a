#pragma once
// Fixture of the house-ad banner and link bar tests: the screens fixture with
// a scene root and a local server, and waits bounded by real time for its
// answers.
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "ScreensTestSupport.h"
#include "engine/net/WebRequest.h"
#include "support/LocalHttpServer.h"

namespace screenstest {

class HouseAdTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Platform2::isAndroid = true;
        ASSERT_TRUE(server.Start());
        engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getAppName", "Tile Match");
        engine::DesktopJavaHost::Current()->SetAnswer(kUtils, "getPackage", "com.vantor.tilematch");
    }
    void TearDown() override {
        Config::ClearCommonOverrides();
        ScreensTest::TearDown();
        server.Stop();
    }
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

    static constexpr const char* kUtils = "com.vantor.common.CommonUtils";
    LocalHttpServer server;
};

}  // namespace screenstest
