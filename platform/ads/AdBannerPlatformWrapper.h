#pragma once
// The bridge family of the banner ad kind: a silent base, the Android
// bridge (static calls on com.vantor.common.AdBannerCommon) and the choice of the build.
#include <functional>
#include <memory>
#include <string>

namespace Vantor::AdKit::AdBanner {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void InitAd(const std::string& source) {}
    virtual void ShowAd(bool isShow) {}
    virtual void SetScreenSize(int w, int h) {}
    virtual void SetScreenOffset(int x, int y) {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.AdBannerCommon";
    void InitAd(const std::string& source) override;
    void ShowAd(bool isShow) override;
};

class PlatformWrapper {
public:
    // A new bridge on every read: no state survives between calls.
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace Vantor::AdKit::AdBanner
