#pragma once
// Reader of the three ad configuration files: the app file (GameData/adconfig,
// the networks of this app), the common file (ConfigDataCommon/adconfig/<country>,
// the default source per ad kind and shared networks) and the priority file
// (the order in which sources are tried after a failure). A network listed
// again later (in the same file or in the common file) is skipped: the first
// entry wins. Missing or malformed files add nothing and log an error.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JsonUtil.h"
#include "platform/ads/AdInfo.h"

class AdConfigParser;
using OnAdConfigFinishedDelegate = std::function<void(AdConfigParser*)>;

class AdConfigParser {
public:
    static constexpr int SOURCE_TYPE_SPLASH = 0;
    static constexpr int SOURCE_TYPE_BANNER = 1;
    static constexpr int SOURCE_TYPE_INSERT = 2;
    static constexpr int SOURCE_TYPE_SPLASH_INSERT = 3;
    static constexpr int SOURCE_TYPE_NATIVE = 4;
    static constexpr int SOURCE_TYPE_VIDEO = 5;
    static constexpr int SOURCE_TYPE_INSERT_VIDEO = 6;
    static constexpr const char* COUNTRY_CN = "cn";
    static constexpr const char* COUNTRY_OTHER = "other";
    static constexpr const char* SPLASH_TYPE_SPLASH = "splash";
    static constexpr const char* SPLASH_TYPE_INSERT = "splash_insert";

    // Default sources per kind, shared by all parsers; the common file sets them.
    static inline std::string adSourceSplash = "admob", adSourceSplashInsert = "admob", adSourceInsert = "admob",
                              adSourceBanner = "admob", adSourceNative = "gdt", adSourceVideo = "orvane";
    // Puts the built-in defaults back (tests).
    static void ResetDefaultSources();

    OnAdConfigFinishedDelegate callback;
    std::optional<std::vector<AdInfo>> listPlatform;
    std::vector<AdInfo> listPriorityBanner, listPriorityInsert, listPrioritySplash, listPrioritySplashInsert,
        listPriorityVideo, listPriorityNative;
    int32_t indexPriorityBanner = 0, indexPriorityInsert = 0, indexPrioritySplash = 0, indexPrioritySplashInsert = 0,
            indexPriorityVideo = 0, indexPriorityNative = 0;
    JsonData rootJsonCommon, rootJsonPriority;

    void StartParseConfig(const std::string& url);
    const AdInfo* GetAdInfo(const std::string& source) const;
    std::string GetAppId(const std::string& source) const;
    std::string GetAdKey(const std::string& source, int type) const;
    std::string GetAdSource(int type) const;
    // The list of kinds 0 to 5, null otherwise.
    const std::vector<AdInfo>* GetListPriority(int type) const;
    // Moves the kind's position to the first entry of `src`; unchanged when absent.
    void InitPriority(const std::string& src, int type);
    // One step on; none at or past the end (and it stays there until InitPriority).
    std::optional<AdInfo> GetNextPriority(int type);
    bool IsInPlatformList(const std::string& src) const;
    static bool IsPlatformContainSource(const JsonData& platform, const std::string& source);
    static std::string GetJsonKey(const JsonData& data, const std::string& key);
    void OnHttpRequestFinished(const void* req, bool isSuccess, const std::vector<unsigned char>& data);

    // File names of this build.
    static std::string AppFileName();
    static std::string CountryFolder();
    static std::string CommonFilePath();
    static std::string PriorityFilePath();

private:
    void ParseJsonDataApp(const std::optional<std::vector<unsigned char>>& data, const std::string& name);
    void ParseJsonCommon();
    void ParseJsonPriority();
    void ReadPlatform(const JsonData& root);
    void ReadAppFile();
    std::vector<AdInfo>* ListOf(int type);
    int32_t* IndexOf(int type);
};
