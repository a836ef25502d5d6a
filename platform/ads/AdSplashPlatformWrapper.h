#pragma once
// The bridge family of the splash ad kind: a silent base, the Android
// bridge (static calls on com.vantor.common.AdSplashCommon) and the choice of the build.
#include <functional>
#include <memory>
#include <string>

namespace Vantor::AdKit::AdSplash {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& objName, const std::string& objMethod) {}
    virtual void InitAd(const std::string& source) {}
    virtual void ShowAd() {}
    virtual void ShowSplash(const std::string& source) {}
    virtual void OnClickAd() {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.AdSplashCommon";
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void InitAd(const std::string& source) override;
    void ShowSplash(const std::string& source) override;
    void OnClickAd() override;
};

class PlatformWrapper {
public:
    // A new bridge on every read: no state survives between calls.
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace Vantor::AdKit::AdSplash
