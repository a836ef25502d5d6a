/*
 * Picks one home template when the controller is created and builds a fresh home view from it on
 * each ViewDidLoad; ViewDidUnLoad drops the reference again. The static runCount ties the two
 * halves together, since CreateUI asks for the splash only while it is still 0. Ad requests go out
 * through the shared AdKitCommon, and their results come back through the callback set in
 * ShowAdInternal, where one particular result starts a video in place of the splash.
 */
#include "screens/home/HomeViewController.h"

#include "engine/core/Log.h"
#include "engine/serial/Template.h"
#include "foundation/Config.h"
#include "foundation/DataAd.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/home/UIHomeBase.h"
#include "uikit/controller/NaviViewController.h"

using engine::Log;

// Init runs inside the static's initialiser, so callers get a controller whose template lookup is
// already done. Nothing reached from Init may call main() again, because re-entering a static's
// initialisation is undefined. The instance is never deleted.
HomeViewController& HomeViewController::main() {
    static HomeViewController* instance = [] {
        auto* c = new HomeViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

HomeViewController::HomeViewController() : UIViewController("HomeViewController") {}

// Also stores the key in the controller's name, so calling this renames the controller.
std::string HomeViewController::GetPrefabName() {
    name = "UIHome" + Config::main().appKeyType();
    return name;
}

void HomeViewController::Init() {
    std::string key = GetPrefabName();
    PrefabCache& cache = PrefabCache::main();
    // Each lookup runs only if the one before gave null. If all three fail the prefab stays null,
    // and CreateUI then stops after hiding the navigation bar.
    uiHomePrefab = cache.LoadByKey(key);
    if (!uiHomePrefab) uiHomePrefab = cache.Load(kDirApp + key);
    if (!uiHomePrefab) uiHomePrefab = cache.Load(kPrefabDefault);
    if (!uiHomePrefab) Log::Error("HomeViewController no home template for " + key);
}

void HomeViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
    // Counted after CreateUI, which tests for 0; counting first would make the first load see 1
    // and skip the splash.
    ++runCount;
}

void HomeViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    if (!uiHomePrefab) return;
    // Cleared before building, so a template without a UIHomeBase leaves null here and not the
    // previous view.
    uiHome = nullptr;
    UIView* v = CreateViewFromTemplate(uiHomePrefab.get());
    auto* home = dynamic_cast<UIHomeBase*>(v);
    if (!home) {
        Log::Error("HomeViewController: the home template has no home view");
        return;
    }
    uiHome = home;
    // UIHomeBase::Awake calls Init as well, so an override has to bear running twice on the same
    // view.
    home->Init();
    if (runCount == 0) ShowAdSplash();
}

void HomeViewController::ViewDidUnLoad() {
    UIViewController::ViewDidUnLoad();
    uiHome = nullptr;
}

void HomeViewController::LayOutView() {
    UIViewController::LayOutView();
    if (UIHomeBase* home = uiHome.get()) home->LayOut();
}

void HomeViewController::ShowAdSplash() {
    ++adSplashRequests;
    if (AdKitCommon::main().enableSplash) ShowAdInternal();
}

void HomeViewController::ShowAdInternal() {
    AdKitCommon& ads = AdKitCommon::main();
    // Set before the request so that its result finds the handler. The lambda keeps a bare this,
    // so the controller must outlive the callback; the one from main() does.
    ads.callbackFinish = [this](int type, int status, const std::string& str) { OnAdKitCallBack(type, status, str); };
    if (Platform2::isiOS)
        ads.ShowAdSplash("admob");
    else if (!Platform2::isAndroid)
        ShowAdVideo();
    // Android: the channel's own splash shows before the app; nothing here.
}

void HomeViewController::ShowAdVideo() { AdKitCommon::main().ShowAdVideo(false); }

void HomeViewController::ShowAdVideoSplashFail() {
    AdKitCommon::main().ShowAdVideoWithSource(Config::main().isGP() ? "admob" : "gdt");
}

void HomeViewController::ShowAdInsert() {
    Vantor::AdKit::AdInsert::AdInsert::InitAd(DataAd::main().mainSource());
    AdKitCommon::main().ShowAdInsert(100);
}

void HomeViewController::OnAdKitCallBack(int type, int status, const std::string& str) {
    // Only type 4 with status 0 starts the fallback video; type 4 with status 1, for example, is
    // ignored.
    if (type == 4 && status == 0) ShowAdVideoSplashFail();
}

void HomeViewController::OnAdKitAdVideoFinish(int type, int status, const std::string& str) {
    if (status == 1) isAdVideoHasFinish = true;
}
