#pragma once
// Fixture of the networking tests: the data-layer fixture, a fresh engine with
// frame-based time, data and cache folders of the test's own, a root object
// carrying the HTTP clients, and a local server on 127.0.0.1.
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/Platform2.h"
#include "net/HttpAppVersion.h"
#include "net/AppStoreAcount.h"
#include "net/HttpManager.h"
#include "support/LocalHttpServer.h"

namespace nettest {

class NetTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Engine::Get().SetFixedStepRealTime(true);
        engine::Engine::Get().Reset();
        engine::Application::SetHeadless(true);
        engine::Application::SetDataPaths((root / "data").string(), (root / "cache").string());
        engine::Preferences::Open((root / "data" / "prefs.json").string());
        Platform2::isAndroid = true;
        Platform2::isMiniProgram = false;
        host = engine::GameObject::Create("AppRoot");
        host->AddComponent<HttpManager>();
        host->AddComponent<HttpAppVersion>();
        AppStoreAcount::ResetMain();
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::Engine::Get().SetFixedStepRealTime(false);
        Platform2::isAndroid = true;
        Platform2::isMiniProgram = Platform2::isiOS = Platform2::isWinUWP = false;
        Platform2::isEditor = Platform2::isDesktopPlayer = Platform2::ish5_4399 = false;
        FoundationTest::TearDown();
    }
    // Frames until `done` holds, bounded by real time.
    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::Engine::Get().Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // A few frames, for answers that must not come.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Get().Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    engine::GameObject* host = nullptr;
    LocalHttpServer server;
};

}  // namespace nettest
