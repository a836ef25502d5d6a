#pragma once
// Store-review mode and the store-version check. `appCheckHasFinished` is the
// one review test of the app; a check started by `StartParseVersion` finds the
// published version through the store's checker and may end review for good.
#include <functional>
#include <memory>
#include <string>

#include "net/AppVersionBase.h"

class ItemInfo;

class AppVersion {
public:
    using OnAppVersionFinishedDelegate = std::function<void(AppVersion*)>;
    using OnUICommentDidClickDelegate = std::function<void(ItemInfo*)>;

    static constexpr const char* STRING_KEY_APP_CHECK_FINISHED = "app_check_finished2";
    static constexpr const char* PACKAGE_APPSTORE_HUAWEI = "com.huawei.appmarket";
    static constexpr const char* PACKAGE_APPSTORE_XIAOMI = "com.xiaomi.market";
    static constexpr const char* PACKAGE_APPSTORE_GP = "com.android.vending";
    static constexpr const char* PACKAGE_APPSTORE_TAPTAP = "com.taptap.market";
    // 2022-11-29 10:30:54 and seven days after it, in local seconds since
    // 0001-01-01 00:00:00.
    static constexpr long long kTickStartAutoCheck = 63805314654LL;
    static constexpr long long kTickAutoCheckFinish = kTickStartAutoCheck + 604800LL;

    // The app's check. Other instances may be made for checks of their own
    // (the splash): each reports to its own `callbackFinished`, and a report
    // that arrives after its instance is gone is dropped.
    static AppVersion& main();
    AppVersion() = default;
    AppVersion(const AppVersion&) = delete;
    AppVersion& operator=(const AppVersion&) = delete;
    void Init();

    std::shared_ptr<AppVersionBase> appVersionBase;
    OnAppVersionFinishedDelegate callbackFinished;
    OnUICommentDidClickDelegate callBackCommentClick;

    // Review is over: editor true; desktop player false; Android taptap and
    // game4399 true; the stored flag; else the date rule.
    static bool appCheckHasFinished();
    static bool isAutoCheckFinish();
    // The tablet edition (package with ".pad"/".ipad"; the Windows store's
    // "hd" app name; a landscape screen in the editor or screenshot mode).
    static bool appForPad();
    // Local seconds since 0001-01-01 00:00:00 now.
    static long long LocalTicksSeconds();

    void StartParseVersion();
    bool appNeedUpdate() const { return appVersionBase && appVersionBase->appNeedUpdate; }
    std::string strUpdateNote() const;
    std::string strUrlComment() const { return appVersionBase ? appVersionBase->strUrlComment : ""; }
    std::string strUrlAppstore() const { return appVersionBase ? appVersionBase->strUrlAppstore : ""; }

    // Rating pages and opening a store.
    static std::string GetUrlOfComment(const std::string& source);
    void GotoComment();
    void DoComment(const ItemInfo& info);
    void OnComment();
    void OnUICommentDidClick(ItemInfo* item);
    static void GotoToAppstoreApp(const std::string& appstore, const std::string& appPackage,
                                  const std::string& marketPkg, const std::string& url);

    // Store hosts (settings of the common configuration, else these).
    static std::string Host(const std::string& key, const std::string& def);
    // "https://" and the host, or the setting as it is when it names its scheme.
    static std::string BaseUrl(const std::string& host);

private:
    void OnAppVersionBaseFinished(AppVersionBase* app);
    void OnAppVersionBaseFinishedHuawei(AppVersionBase* app);
    void Start(std::shared_ptr<AppVersionBase> checker, bool huaweiFollowUp);
    static std::string UrlOfComment(const std::string& source, const std::string& appId, std::string* marketPkg);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
