#pragma once
// The ad configuration: reads the ad files once (AdConfigParser) when first
// used, hands every network's ids to the Java ad layer, and answers the ad
// kinds' default sources, keys and fallback order.
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdConfigBasePlatformWrapper.h"
#include "platform/ads/AdConfigParser.h"

namespace Vantor::AdKit::AdConfig {

class AdConfig {
public:
    // Made, and Init run, on the first read.
    static AdConfig& main();
    // Drops the singleton and the parsed default sources (tests).
    static void ResetMain();

    AdConfigParser adConfigParser;
    std::unique_ptr<BasePlatformWrapper> platformWrapper;
    bool isHasRequestIDFA = false;

    void Init();

    std::string GetAdSource(int type) const { return adConfigParser.GetAdSource(type); }
    std::string GetAppId(const std::string& source) const { return adConfigParser.GetAppId(source); }
    std::string GetAdKey(const std::string& source, int type) const { return adConfigParser.GetAdKey(source, type); }
    std::optional<AdInfo> GetNextPriority(int type) { return adConfigParser.GetNextPriority(type); }
    void InitPriority(const std::string& src, int type) { adConfigParser.InitPriority(src, type); }

    void InitSDK() { platformWrapper->InitSDK(); }
    void SetNoAd() { platformWrapper->SetNoAd(); }
    void SetNoAdDay(int day) { platformWrapper->SetNoAdDay(day); }
    void SetEnableAdSplash(bool enable) { platformWrapper->SetEnableAdSplash(enable); }
    void SetAdSource(int type, const std::string& source) { platformWrapper->SetAdSource(type, source); }
    void SetAppId(const std::string& source, const std::string& appid) { platformWrapper->SetAppId(source, appid); }
    void SetAdKey(const std::string& source, int type, const std::string& key) {
        platformWrapper->SetAdKey(source, type, key);
    }
    void SetConfig(int type, const std::string& source, const std::string& appid, const std::string& adkey) {
        platformWrapper->SetConfig(type, source, appid, adkey);
    }
    void AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey, int type) {
        platformWrapper->AdSplashSetConfig(source, appId, appKey, type);
    }
    void AdSplashInsertSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                                 int type) {
        platformWrapper->AdSplashInsertSetConfig(source, appId, appKey, type);
    }
    void AdSplashInitAd(const std::string& source, int type) { platformWrapper->AdSplashInitAd(source, type); }
    void AdSplashShow() { platformWrapper->AdSplashShow(); }
    // The first call asks the Java layer; later calls do nothing.
    void RequestIDFA();
};

}  // namespace Vantor::AdKit::AdConfig
