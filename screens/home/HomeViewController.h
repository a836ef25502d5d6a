#pragma once
// The home screen's controller: builds the home view of the configured app
// type (template key "UIHome" + type, else "AppCommon/Prefab/Home/UIHome" +
// type, else the framework's default home) each time the home comes to the
// top, and asks for a splash ad the first time in a run (on Android the ad
// callback is only registered).
#include <memory>
#include <string>

#include "uikit/controller/UIViewController.h"

namespace engine {
class Template;
}

class UIHomeBase;

class HomeViewController : public UIViewController {
public:
    static constexpr int RUN_COUNT_SHOW_AD = 2;
    static constexpr const char* kDirApp = "AppCommon/Prefab/Home/";
    static constexpr const char* kPrefabDefault = "Prefab/Home/UIHomeDefault";

    static HomeViewController& main();
    static inline int runCount = 0;
    static inline bool isAdVideoHasFinish = false;

    HomeViewController();
    void Init();
    std::string GetPrefabName();

    std::shared_ptr<engine::Template> uiHomePrefab;
    engine::Ref<UIHomeBase> uiHome;
    // Splash-ad requests (diagnostics, tests).
    int adSplashRequests = 0;

    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void LayOutView() override;
    void CreateUI();

    void ShowAdSplash();
    void ShowAdInternal();
    void ShowAdVideo();
    void ShowAdVideoSplashFail();
    void ShowAdInsert();
    void OnAdKitCallBack(int type, int status, const std::string& str);
    void OnAdKitAdVideoFinish(int type, int status, const std::string& str);
};
