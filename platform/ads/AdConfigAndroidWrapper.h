/*
 * Declares the Android bridge, which overrides the five operations it passes to Java; the others,
 * such as InitSDK, SetAppId or AdSplashShow, keep the base's empty bodies, so calling them on
 * Android does nothing and logs nothing.
 */
#pragma once
// The ad configuration's calls on com.vantor.common.CommonAd.
#include "platform/ads/AdConfigBasePlatformWrapper.h"

namespace Vantor::AdKit::AdConfig {

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.CommonAd";
    void InitPlatform(const std::string& source, int type, const std::string& appId, const std::string& appKey,
                      const std::string& adKey) override;
    void SetEnableAdSplash(bool enable) override;
    void SetNoAd() override;
    void SetNoAdDay(int day) override;
    // The type is not passed on.
    void AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                           int type) override;
};

}  // namespace Vantor::AdKit::AdConfig
