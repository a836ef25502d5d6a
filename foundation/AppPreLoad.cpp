/*
 * Drives the launch as a chain of steps, some of which continue in callbacks. RunCheckApp enters
 * OnLauncherApp either at once or when the version check reports back; from there control goes to
 * OnLauncherAppByScene or, through the cloud-resource check, to OnCloudResCheckNeedShowFinish. The
 * steps share the isLoadGameScene flag, which stops a second scene load. The callbacks capture
 * this, which stays valid because the singleton is not deleted.
 */
#include "foundation/AppPreLoad.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/AppSceneBase.h"
#include "foundation/CloudRes.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "screens/home/MainViewController.h"
#include "net/AppVersion.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"
#include "platform/stats/Tongji.h"
#include "screens/cloudres/CloudResViewController.h"

using engine::Log;

AppPreLoad& AppPreLoad::main() {
    // The static initialiser runs once, so Init clears isLoadGameScene on the first call and later
    // calls keep its value.
    static AppPreLoad* instance = [] {
        auto* p = new AppPreLoad();
        p->Init();
        return p;
    }();
    return *instance;
}

void AppPreLoad::RunCheckApp() {
    Log::Debug("AppPreLoad RunCheckApp");
    appVersion = &AppVersion::main();
    if (AppVersion::appCheckHasFinished()) {
        // Launch goes on directly below, so the callback is cleared first; otherwise the parse
        // started at the end could run OnLauncherApp a second time through it.
        appVersion->callbackFinished = nullptr;
        Log::Debug("AppPreLoad callbackFinished null");
        OnLauncherApp();
    } else {
        Log::Debug("AppPreLoad callbackFinished OnAppVersionFinished");
        appVersion->callbackFinished = [this](AppVersion* app) { OnAppVersionFinished(app); };
    }
    // Started in both branches, and after the callback is set, so that even a check finishing
    // inside this call finds its handler.
    appVersion->StartParseVersion();
}

void AppPreLoad::OnAppVersionFinished(AppVersion*) {
    Log::Debug("AppPreLoad OnAppVersionFinished");
    OnLauncherApp();
}

void AppPreLoad::OnLauncherApp() {
    ++launchCount;
    Common::SetRunCount();
    Log::Debug("AppPreLoad OnLauncherApp");
    // Asked again because the callback can arrive while the check still counts as unfinished;
    // statistics and ads are then skipped, but the launch still goes on to a first screen.
    if (AppVersion::appCheckHasFinished()) {
        ++statisticsInitCount;
        Vantor::Tongji::Tongji::Init(Config::main().GetString("APPTONGJI_ID", "0"));
        InitAd();
    }
    // After the hand-over the start scene (and its root) is gone: the mode is
    // then known from the hand-over itself.
    AppSceneBase* root = AppSceneBase::main();
    if (isLoadGameScene || (root && root->multiScene)) {
        OnLauncherAppByScene();
        return;
    }
    CloudRes::main().StartCheckNeedShow([this] {
        Log::Debug(std::string("CloudRes StartCheckNeedShow finish isNeedShow =") +
                   (CloudRes::main().isNeedShow() ? "true" : "false"));
        OnCloudResCheckNeedShowFinish();
    });
}

bool AppPreLoad::EnableAdVideo() const { return !Common::noad(); }

void AppPreLoad::InitAd() {
    // Runs for ad-free users too; the early return below spares them only the video preloading.
    Vantor::AdKit::AdConfig::AdConfig::main().InitSDK();
    if (!EnableAdVideo()) return;
    auto& video = Vantor::AdKit::AdVideo::AdVideo::main();
    video.SetType(Vantor::AdKit::AdVideo::AdVideo::ADVIDEO_TYPE_REWARD);
    for (const char* source : {"orvane", "mobvista", "vungle", "admob"}) video.PreLoad(source);
}

void AppPreLoad::OnLauncherAppByScene() {
    Log::Debug(std::string("AppPreLoad OnLauncherAppByScene isLoadGameScene=") + (isLoadGameScene ? "true" : "false"));
    if (isLoadGameScene) return;
    // Set before the load, so a repeated or nested launch returns above instead of loading scene 1
    // twice.
    isLoadGameScene = true;
    engine::Engine::Get().LoadScene(1);
}

void AppPreLoad::OnCloudResCheckNeedShowFinish() {
    CloudRes& cloud = CloudRes::main();
    // Comes before the root test, so the version parse starts even when there is no scene root to
    // show a screen.
    cloud.StartParseVersion();
    AppSceneBase* root = AppSceneBase::main();
    if (!root) {
        Log::Error("AppPreLoad no scene root: no first screen is set");
        return;
    }
    if (cloud.isNeedShow()) {
        Log::Debug("CheckVersion AppScene CloudRes resVersionWeb=" + cloud.resVersionWeb +
                   " resVersionLocal=" + Config::main().versionCloudResLocal());
        root->SetRootViewController(&CloudResViewController::main());
    } else {
        root->SetRootViewController(&MainViewController::main());
    }
}
