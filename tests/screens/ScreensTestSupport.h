#pragma once
// Fixture of the screen tests: a fresh engine on a 1080 x 1920 screen with the
// packaged resources, an empty preference store, a scene root with its main
// canvas (RunApp does nothing: each test puts up the screens it drives), and
// a fresh desktop Java host whose channel file a test may lay over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppScene.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataCommon.h"
#include "foundation/Device.h"
#include "foundation/ImageRes.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "foundation/ConfigPrefab.h"
#include "foundation/AppPreLoad.h"
#include "screens/level/GameLevelParse.h"
#include "screens/level/LevelManager.h"
#include "screens/startup/DataPrivacy.h"

namespace screenstest {

namespace fs = std::filesystem;

class QuietRoot : public AppSceneBase {
public:
    void RunApp() override {}
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("tm_screens_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Engine::Get().Reset();
        engine::Engine::Get().SetFixedStepRealTime(true);
        engine::Screen::SetSize(1080, 1920);
        Device::ResetScreenWatch();
        engine::Application::ClearQuit();
        engine::Application::SetSystemLanguage(10);
        engine::JavaBridge::SetHost(nullptr);  // a fresh desktop host
        engine::Preferences::Open((dir / "prefs.json").string());
        ResetSingletons();
        DataPrivacy::main().isShowInSetting = false;
        AppPreLoad::main().appVersion = nullptr;
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Engine::Get().Reset();
        engine::Preferences::Close();
        engine::Screen::Reset();
        engine::Application::ClearQuit();
        engine::JavaBridge::SetHost(nullptr);
        ResetSingletons();
        Platform2::isEditor = Platform2::isMiniProgram = Platform2::isiOS = Platform2::isQQ = false;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static void ResetSingletons() {
        Config::ResetMain();
        Language::ResetMain();
        ImageRes::ResetMain();
        ConfigPrefab::ResetMain();
        PrefabCache::ResetMain();
        GameLevelParse::ResetMain();
        Vantor::Game::LevelManager::main().placeLevel = 0;
        Common::isPrivacyFinish = false;
    }
    // Runs on that channel, as a build with that channel file does.
    void Channel(const std::string& name) {
        engine::DesktopJavaHost::Current()->SetAsset("GameData/common/channel.json",
                                                     "{\"channel_android\":\"" + name + "\"}");
        Config::ResetMain();
        // No version check leaves the machine: nothing listens there.
        if (Config::main().rootJsonCommon) (*Config::main().rootJsonCommon)["VERSION_SERVER_HOST"] = "http://127.0.0.1:9";
    }
    // The scene root with a main camera, a main canvas at the reference size
    // and a main world, after its first frames.
    template <class T = QuietRoot>
    T* MakeRoot() {
        using engine::GameObject;
        GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        auto* go = GameObject::Create("AppScene");
        auto* canvas = GameObject::Create("Canvas", go);
        engine::RectTransform::Of(canvas);
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->set_referenceResolution({1080, 1920});
        auto* world = GameObject::Create("MainWorld", go);
        engine::RectTransform::Of(world);
        auto* bg = GameObject::Create("SpriteBg", world);
        go->SetActive(false);
        auto* r = go->AddComponent<T>();
        r->canvasMain = canvas;
        r->objMainWorld = world;
        r->objSpriteBg = bg;
        go->SetActive(true);
        Frames(12);  // the portrait first frame comes 0.1 s late
        return r;
    }
    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step(dt);
    }
    static void Seconds(double s) { engine::Engine::Get().Advance(s, 1.0f / 60); }
    int CallCount(const std::string& cls, const std::string& method) const {
        return static_cast<int>(engine::DesktopJavaHost::Current()->CallsOf(cls, method).size());
    }
    bool ErrorContains(const std::string& part) const {
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    std::vector<std::string> errors;
};

}  // namespace screenstest
