#pragma once
// What the ad configuration tells the Java ad layer. Every operation is
// silent here; each build's bridge overrides what it passes on.
#include <string>

namespace Vantor::AdKit::AdConfig {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void InitPlatform(const std::string& source, int type, const std::string& appId, const std::string& appKey,
                              const std::string& adKey) {}
    virtual void SetEnableAdSplash(bool enable) {}
    virtual void InitSDK() {}
    virtual void RequestIDFA() {}
    virtual void SetNoAd() {}
    virtual void SetNoAdDay(int day) {}
    virtual void SetAdSource(int type, const std::string& source) {}
    virtual void SetAppId(const std::string& source, const std::string& appid) {}
    virtual void SetAdKey(const std::string& source, int type, const std::string& key) {}
    virtual void SetConfig(int type, const std::string& source, const std::string& appid, const std::string& adkey) {}
    virtual void AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                                   int type) {}
    virtual void AdSplashInsertSetConfig(const std::string& source, const std::string& appId,
                                         const std::string& appKey, int type) {}
    virtual void AdSplashInitAd(const std::string& source, int type) {}
    virtual void AdSplashShow() {}
};

// Mini-program builds: no Java layer, every operation silent.
class MiniProgramWrapper : public BasePlatformWrapper {};

}  // namespace Vantor::AdKit::AdConfig
