#pragma once
// The configuration: the packaged configuration files, read once at first
// use, and the sales channel. Answers the other parts' questions about store
// app ids, share and pay ids, feature switches, legal text names, the
// software-copyright record and the cloud-resource pack.
//
// Files (UTF-8 JSON objects):
//   ConfigData/config/config_common.json   packaged resource, the common keys
//   GameData/common/channel.json           packaged asset, "channel_android"
//   ConfigData/config/config_cloudres.json packaged resource, optional
//   ConfigData/config/config_android[_hd].json  packaged resource, the platform
//       file ("_hd" for pad packages); its copy in GameData/config is a packaged
//       asset read once as the fallback of GetAppIdOfStore
// No key, secret or token of these files is ever logged.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JsonUtil.h"
#include "foundation/ItemInfo.h"
#include "platform/share/SharePlatformInfo.h"

class Config {
public:
    static Config& main();
    // Drops the singleton, so the next use reads the files again (tests).
    static void ResetMain();
    // Lays a value over one key of the common file for the rest of the run
    // (the runners' --common KEY=VALUE): "true" and "false" are truth values,
    // anything else is text. With `rawJson` the value is JSON ("12", "[1]").
    // Takes effect when the common file is next read (ResetMain reads it again).
    // False for a blank key or JSON that does not parse.
    static bool SetCommonOverride(const std::string& key, const std::string& value, bool rawJson = false);
    static void ClearCommonOverrides();

    static constexpr const char* osDefault = "android";
    // Built-in settings, used when the common file does not set them
    // ("DEFAULT_STORE_ACCOUNT", "VERSION_SERVER_HOST").
    static constexpr const char* kDefaultStoreAccount = "Ostrelin";
    static constexpr const char* kVersionServerHost = "version.vantor.example";

    std::vector<std::shared_ptr<SharePlatformInfo>> listSharePlatform;
    std::vector<std::shared_ptr<ItemInfo>> listAppStore;
    std::optional<JsonData> rootJson, rootJsonCommon, rootJsonCloudRes, rootJsonAppname, rootJsonChannel,
        rootJsonGameData;
    const JsonData* jsonShare = nullptr;
    const JsonData* jsonPay = nullptr;

    Config();

    std::string channel() const;
    bool isGP() const;
    int NO_AD_DAY() const;
    bool APP_FOR_KIDS() const { return GetBoolKeyCommon("APP_FOR_KIDS", true); }
    bool Is3D() const { return GetBoolKeyCommon("3D", false); }
    bool isNoIDFASDK() const { return GetBoolKeyCommon("NoIDFASDK", false); }
    bool isHaveIAP() const { return false; }
    bool isHaveRemoveAd() const { return false; }
    bool isiOS() const { return false; }
    bool isHaveIntroduce() const { return false; }
    bool isHaveShop() const;
    bool isHaveShare() const { return JsonUtil::GetBool(jsonShare, "HAVE_SHARE", false); }
    std::string sourceIAP() const { return isGP() ? "gp" : "xiaomi"; }
    std::string shareUrl() const;
    std::string shareTitle() const;
    std::string shareAppUrl() const { return GetStringCommon("SHARE_APP_URL", ""); }
    std::string version() const;
    std::string appKeyName() const;
    std::string appKeyType() const { return GetStringCommon("APP_TYPE", ""); }
    std::string appKeySubType() const { return GetStringCommon("APP_SUBTYPE", ""); }
    std::string appProjectName() const { return GetStringCommon("ProjectNameResource", ""); }
    std::string GameTypeName() const;
    std::string GameName() const;
    std::string GetAppStoreAcount(const std::string& store) const;
    std::string PrivacyPolicy() const;
    std::string UserAgreement() const;
    std::string PrivacyDataGuide() const;
    std::string ruanZhuOwner() const { return CopyrightField("company"); }
    std::string ruanZhuNumber() const { return CopyrightField("android"); }
    std::string GetAppIdOfStore(const std::string& store) const;
    std::string appId() const { return GetAppIdOfStore(channel()); }
    std::string GetAppId(const std::string& ch) const { return GetAppIdOfStore(ch); }
    std::string GetShareAppId(const std::string& source) const { return ShareField(source, "id"); }
    std::string GetShareAppKey(const std::string& source) const { return ShareField(source, "key"); }
    std::string GetPayAppId(const std::string& source) const;
    std::string GetPayAppKey(const std::string& source) const;
    std::string GetIAPProduct(const std::string& product) const;
    std::string GetString(const std::string& key, const std::string& def) const;
    bool GetBoolKey(const std::string& key, bool def) const;
    bool IsHaveKey(const std::string& key) const;
    std::string GetStringCommon(const std::string& key, const std::string& def) const;
    bool GetBoolKeyCommon(const std::string& key, bool def) const;
    std::string iapAppKeyGoogle() const { return GetString("IAP_APP_KEY_GOOGLE", "0"); }
    std::string urlCloudRes() const;
    std::string versionCloudResLocal() const;
    std::string urlVersionCloudRes() const;
    // The settings of the common file, else the built-in ones.
    std::string defaultStoreAccount() const { return GetStringCommon("DEFAULT_STORE_ACCOUNT", kDefaultStoreAccount); }
    std::string versionServerHost() const { return GetStringCommon("VERSION_SERVER_HOST", kVersionServerHost); }

    // Reads the platform file again, for phone (false) or pad (true); the
    // lists are built anew, never doubled.
    void ReParseJson(bool ishd);
    // Desktop tools: the app name of the app-name file, else type + "_" + key name.
    std::string GetAppNameJson(bool ishd);

private:
    void ParseJsonCommon();
    void ParseJsonChannel();
    void ParseJsonCloudRes();
    void ParseJson(bool ishd);
    // Reads one platform file and adds its stores and share targets to the lists.
    std::optional<JsonData> ParseJsonInternal(bool ishd, bool isDirGameData, bool addToLists);
    void AddShareTargets(const JsonData& root);
    std::string CopyrightField(const std::string& field) const;
    std::string ShareField(const std::string& source, const std::string& field) const;
    bool isLandscape() const;
    const JsonData* Ptr(const std::optional<JsonData>& j) const { return j ? &*j : nullptr; }
};
