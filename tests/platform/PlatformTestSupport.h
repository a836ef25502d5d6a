#pragma once
// Fixture of the purchase, share, game-centre, speech and media tests: the
// networking fixture (local server, HTTP clients on "AppRoot", data and cache
// folders of the test's own), the real language tables, product files and
// popup templates copied into the test's content root, a 1080 x 1920 main
// canvas with a popup manager, and helpers over the desktop host's record.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/startup/DataPrivacy.h"
#include "platform/ads/UIAdBanner.h"
#include "support/HandMadeHost.h"
#include "net/NetTestSupport.h"
#include "platform/iap/IAP.h"
#include "platform/iap/IAPConfig.h"
#include "platform/share/Share.h"
#include "platform/tts/TTS.h"
#include "screens/game/GameViewController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/ViewAlertManager.h"

namespace platformtest {

class PlatformTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        for (const char* rel : {"ConfigDataCommon/language/language.csv", "ConfigData/language/language.csv",
                                "Prefab/ConfigPrefab.json", "Prefab/UIKit/UIViewAlert/UIViewAlert.prefab",
                                "Prefab/GameCenter/UIGameCenterSDKLogin.prefab", "ConfigData/IAP/IAP_android.json",
                                "ConfigData/IAP/IAP_android_hd.json", "ConfigData/IAP/IAP_ios.json"})
            CopyResource(rel);
        ResetPlatform();
        engine::Audio::Reset();
        engine::Screen::SetSize(1080, 1920);
        canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Of(canvas)->set_sizeDelta({1080, 1920});
        canvas->AddComponent<engine::Canvas>();
        HandMadeHost(canvas);
        // The game screen's house-ad banner, which a remove-ad purchase drops.
        GameViewController::main().uiAdBanner =
            engine::GameObject::Create("GameAdBanner", canvas)->AddComponent<UIAdBanner>();
        popups = engine::GameObject::Create("Managers")->AddComponent<PopUpManager>();
        ViewAlertManager::main().ui = nullptr;
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            (level == engine::LogLevel::Error ? errors : debug).push_back(line);
            all.push_back(line);
        });
    }
    void TearDown() override {
        ResetPlatform();
        engine::Audio::Reset();
        VantorSDK::SetMain(nullptr);
        engine::Screen::Reset();
        NetTest::TearDown();
    }
    static void ResetPlatform() {
        Vantor::Game::IAP::ResetMain();
        IAPConfig::ResetMain();
        Vantor::Game::Share::ResetMain();
        TTS::ResetMain();
        Platform2::isiOS = Platform2::isWinUWP = false;
    }
    void CopyResource(const std::string& rel) {
        namespace fs = std::filesystem;
        fs::path from = fs::path(TM_SOURCE_DIR) / "resources" / "Resources" / rel;
        fs::path to = root / "Resources" / rel;
        fs::create_directories(to.parent_path());
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        engine::Resources::ClearCache();
    }
    engine::DesktopJavaHost& java() { return *engine::DesktopJavaHost::Current(); }
    // Every method of `cls` that the app calls answers (void calls succeed).
    void Known(const std::string& cls, std::initializer_list<const char*> methods) {
        for (const char* m : methods) java().SetAnswer(cls, m, "");
    }
    // The calls of one class since the last ClearCalls, as "method arg arg".
    std::vector<std::string> CallsOfClass(const std::string& cls) {
        std::vector<std::string> out;
        for (auto& c : java().calls()) {
            if (c.className != cls) continue;
            std::string line = c.method;
            for (auto& a : c.args) line += " " + a;
            out.push_back(line);
        }
        return out;
    }
    static bool GameBannerUp() { return GameViewController::main().uiAdBanner.get() != nullptr; }
    // The alert boxes open now.
    std::vector<UIViewAlert*> Alerts() const {
        std::vector<UIViewAlert*> out;
        if (engine::GameObject* h = popups->objContent.get())
            for (engine::GameObject* c : h->children())
                if (auto* a = c->GetComponent<UIViewAlert>(); a && c->alive() && !a->isClosing()) out.push_back(a);
        return out;
    }

    engine::GameObject* canvas = nullptr;
    PopUpManager* popups = nullptr;
    std::vector<std::string> all;
};

}  // namespace platformtest
