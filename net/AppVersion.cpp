/*
 * Decides whether store review is over, runs the version checker that suits the platform and
 * channel, and opens store or rating pages. StartParseVersion picks a checker, and Start wires its
 * report back to this instance, which passes it on through its own callbackFinished. The checker
 * stays in appVersionBase, where its results are read afterwards. A checker may store the flag
 * that appCheckHasFinished reads later. For ratings, UrlOfComment builds the page address and
 * GotoToAppstoreApp chooses between an Android market intent and opening that address.
 */
#include "net/AppVersion.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Device.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "foundation/ItemInfo.h"
#include "screens/pickers/CommentViewController.h"
#include "net/AppVersionAppstore.h"
#include "net/AppVersionGP.h"
#include "net/AppVersionWin.h"
#include "net/AppVersionHuawei.h"
#include "net/AppVersionServer.h"
#include "net/AppVersionTaptap.h"
#include "net/IPInfo.h"

using engine::Log;

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, and bytes above 127 are negative where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace

AppVersion& AppVersion::main() {
    // Built on the first call and never deleted, so callbacks into this instance stay valid until
    // the process ends.
    static AppVersion* s = [] {
        auto* a = new AppVersion();
        a->Init();
        return a;
    }();
    return *s;
}

void AppVersion::Init() { Log::Debug("AppVersion Init"); }

std::string AppVersion::Host(const std::string& key, const std::string& def) {
    return Config::main().GetStringCommon(key, def);
}

std::string AppVersion::BaseUrl(const std::string& host) {
    return host.find("://") != std::string::npos ? host : "https://" + host;
}

bool AppVersion::appCheckHasFinished() {
    // The order decides: the editor and desktop answers come before the stored flag, so the flag
    // cannot change them.
    if (Platform2::isEditor) return true;
    if (Platform2::isDesktopPlayer) return false;
    std::string channel = Config::main().channel();
    if (Platform2::isAndroid && (channel == "taptap" || channel == "game4399")) return true;
    // AppVersionBase::StoreCheckFinished writes this flag under its own copy of the key text; the
    // two literals must stay equal.
    if (engine::Preferences::GetInt(STRING_KEY_APP_CHECK_FINISHED, 0) != 0) {
        Log::Debug("Appversion appCheckHasFinished:ret=true Config.main.channel=" + channel);
        return true;
    }
    return isAutoCheckFinish();
}

long long AppVersion::LocalTicksSeconds() {
    long long ms = engine::Clock::UtcNowMillis() + (long long)engine::Clock::LocalOffsetMinutes() * 60000LL;
    // Rounds down before 1970 too, where plain division would round towards zero: -1 ms gives -((1
    // + 999) / 1000) = -1, not 0.
    long long sec = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return sec + 62135596800LL;  // 0001-01-01 to 1970-01-01
}

bool AppVersion::isAutoCheckFinish() {
    std::string channel = Config::main().channel();
    bool dated = channel == "kuaishou" || channel == "byte" || channel == "vivo" || channel == "vivo_miniprogram" ||
                 Platform2::ish5_4399;
    if (!dated) return false;
    long long cur = LocalTicksSeconds();
    Log::Debug("Appversion isAutoCheckFinish:tickStart_auto_check=" + std::to_string(kTickStartAutoCheck) +
               " tickCur=" + std::to_string(cur));
    // The limit is 63805314654 + 604800 = 63805919454, and reaching it exactly counts as finished.
    // Both sides are local wall-clock seconds, so the moment shifts with the device's time zone.
    return cur >= kTickAutoCheckFinish;
}

bool AppVersion::appForPad() {
    std::string package = Common::GetAppPackage();
    // ".ipad" does not contain ".pad", so both searches are needed.
    if (package.find(".pad") != std::string::npos || package.find(".ipad") != std::string::npos) return true;
    if (Platform2::isWinUWP && Lower(Common::GetAppName()).find("hd") != std::string::npos) return true;
    if (Platform2::isEditor || Device::main().isScreenShot)
        if (engine::Screen::width() > engine::Screen::height()) return true;
    return false;
}

std::string AppVersion::strUpdateNote() const {
    if (appVersionBase && !Common::BlankString(appVersionBase->strUpdateNote)) return appVersionBase->strUpdateNote;
    return Language::main().GetString("AppVersion_MSG_UpdateNote");
}

void AppVersion::StartParseVersion() {
    std::string channel = Config::main().channel();
    std::shared_ptr<AppVersionBase> checker;
    if (Platform2::isMiniProgram) checker = std::make_shared<AppVersionServer>();
    else if (Platform2::isAndroid && channel == "taptap") checker = std::make_shared<AppVersionTaptap>();
    else if (Platform2::isAndroid && (channel == "gp" || channel == "gp_aab" || channel == "gp_aab_noad"))
        checker = std::make_shared<AppVersionGP>();
    else if (Platform2::isAndroid && channel == "huawei")
        // One Huawei checker for the app's check; another instance's check
        // has its own, so neither takes the other's report.
        checker = this == &main() ? AppVersionHuawei::main() : std::make_shared<AppVersionHuawei>();
    else if (Platform2::isAndroid) checker = std::make_shared<AppVersionServer>();
    else if (Platform2::isiOS) checker = std::make_shared<AppVersionAppstore>();
    else if (Platform2::isWinUWP) checker = std::make_shared<AppVersionWin>();
    else checker = std::make_shared<AppVersionBase>();
    // With review already over, a Huawei report goes through the extra TapTap step; during review
    // it is passed on as it is.
    bool huaweiFollowUp = channel == "huawei" && appCheckHasFinished();
    Start(std::move(checker), huaweiFollowUp);
}

void AppVersion::Start(std::shared_ptr<AppVersionBase> checker, bool huaweiFollowUp) {
    appVersionBase = checker;
    // The weak copy expires when this instance is destroyed; the lambdas test it before they touch
    // the raw `this`.
    std::weak_ptr<bool> alive = alive_;
    if (huaweiFollowUp)
        checker->callbackFinished = [this, alive](AppVersionBase* a) {
            if (!alive.expired()) OnAppVersionBaseFinishedHuawei(a);
        };
    else
        checker->callbackFinished = [this, alive](AppVersionBase* a) {
            if (!alive.expired()) OnAppVersionBaseFinished(a);
        };
    // The callback is set before this point because some checkers report inside StartParseVersion.
    // Init must come first, since it clears fields that StartParseVersion sets.
    checker->Init();
    checker->StartParseVersion();
}

void AppVersion::OnAppVersionBaseFinished(AppVersionBase* app) {
    Log::Debug("AppVersion OnAppVersionBaseFinished");
    if (callbackFinished) callbackFinished(this);
}

void AppVersion::OnAppVersionBaseFinishedHuawei(AppVersionBase* app) {
    // When Huawei offers no update, TapTap is asked as well. Passing false sends that report to
    // OnAppVersionBaseFinished, so the chain stops after one extra check. Start also replaces
    // appVersionBase, so results read afterwards are TapTap's.
    if (!app || !app->appNeedUpdate) {
        Start(std::make_shared<AppVersionTaptap>(), false);
        return;
    }
    if (callbackFinished) callbackFinished(this);
}

// marketPkg may be null; otherwise it is cleared first, so "appstore" and unknown sources leave it
// empty. An unknown source also returns "". With id 42, "appstore" ends in "/cn/app/id42" in China
// and "/us/app/id42" elsewhere.
std::string AppVersion::UrlOfComment(const std::string& source, const std::string& appId, std::string* marketPkg) {
    if (marketPkg) *marketPkg = "";
    if (source == "appstore") {
        return BaseUrl(Host("HOST_APPSTORE", "apps.apple.com")) + (IPInfo::isInChina() ? "/cn/app/id" : "/us/app/id") +
               appId;
    }
    if (source == "taptap") {
        if (marketPkg) *marketPkg = PACKAGE_APPSTORE_TAPTAP;
        return BaseUrl(Host("HOST_TAPTAP", "www.taptap.cn")) + "/app/" + appId + "/review";
    }
    if (source == "xiaomi") {
        if (marketPkg) *marketPkg = PACKAGE_APPSTORE_XIAOMI;
        return BaseUrl(Host("HOST_XIAOMI", "app.mi.com")) + "/details?id=" + Common::GetAppPackage();
    }
    if (source == "huawei") {
        if (marketPkg) *marketPkg = PACKAGE_APPSTORE_HUAWEI;
        return BaseUrl(Host("HOST_HUAWEI", "appgallery.huawei.com")) + "/app/C" + appId;
    }
    return "";
}

std::string AppVersion::GetUrlOfComment(const std::string& source) {
    return UrlOfComment(source, Config::main().appId(), nullptr);
}

void AppVersion::GotoComment() {
    // Android channels without a branch below keep "appstore" and an empty market package; their
    // intent goes out by package name and the url is not used.
    std::string store = "appstore", market;
    if (Platform2::isAndroid) {
        std::string channel = Config::main().channel();
        if (channel == "huawei") store = "huawei", market = PACKAGE_APPSTORE_HUAWEI;
        else if (channel == "xiaomi") store = "xiaomi", market = PACKAGE_APPSTORE_XIAOMI;
        else if (channel == "taptap") store = "taptap", market = PACKAGE_APPSTORE_TAPTAP;
    }
    GotoToAppstoreApp(store, Common::GetAppPackage(), market, GetUrlOfComment(store));
}

void AppVersion::DoComment(const ItemInfo& info) {
    std::string market;
    std::string url = UrlOfComment(info.source, Config::main().GetAppIdOfStore(info.source), &market);
    if (Common::BlankString(url)) {
        Log::Debug("strUrlComment is Empty");
    } else {
        if (callBackCommentClick) callBackCommentClick(nullptr);
        Log::Debug("strUrlComment::" + url);
    }
    // Reached with a blank url too: the Android intent needs just the package name, and elsewhere
    // a blank url opens nothing.
    GotoToAppstoreApp(info.source, Common::GetAppPackage(), market, url);
}

void AppVersion::OnComment() {
    auto& list = Config::main().listAppStore;
    if (list.size() < 2) {
        if (!list.empty() && list.front()) DoComment(*list.front());
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Replaces the click handler of the shared controller. A pick reaches callBackCommentClick
    // with the chosen item, whereas DoComment passes nullptr.
    CommentViewController::main().callBackClick = [this, alive](ItemInfo* item) {
        if (!alive.expired()) OnUICommentDidClick(item);
    };
    CommentViewController::main().Show();
}

void AppVersion::OnUICommentDidClick(ItemInfo* item) {
    if (callBackCommentClick) callBackCommentClick(item);
}

void AppVersion::GotoToAppstoreApp(const std::string& appstore, const std::string& appPackage,
                                   const std::string& marketPkg, const std::string& url) {
    Log::Debug("GotoToAppstoreApp appstore=" + appstore + " appPackage=" + appPackage + " marketPkg=" + marketPkg +
               " url" + url);
    // TapTap is opened by its web address even on Android. For other stores a Java failure is
    // logged and ends the attempt, without trying the url.
    if (Platform2::isAndroid && appstore != "taptap") {
        try {
            engine::JavaClass::Static("com.vantor.host.MainActivity", "openMarketIntent",
                                      {engine::JavaArg::Text("market://details?id=" + appPackage),
                                       engine::JavaArg::Text(marketPkg)});
        } catch (const engine::JavaError& e) {
            Log::Error(std::string("GotoToAppstoreApp: the market intent failed: ") + e.what());
        }
        return;
    }
    if (!Common::BlankString(url)) engine::Application::OpenURL(url);
}
