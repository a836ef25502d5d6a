/*
 * Declares the interface through which Share issues its requests without knowing the platform.
 * Share takes one object from PlatformWrapper::platform, keeps it as a BasePlatformWrapper and
 * calls it virtually, so the platform is tested at creation and not on each request. A new kind of
 * request needs an empty method in the base, an override where it is supported and a forwarding
 * method in Share.
 */
#pragma once
// The bridge family of sharing: a silent base, the Android bridge (static
// calls on com.vantor.common.Share, texts only) and the choice of the build.
// ShareText stays silent on Android.
#include <memory>
#include <string>

namespace Vantor::Game {

// The methods have empty bodies instead of being pure, so the base itself can be created as the
// wrapper where there is no bridge.
class BasePlatformWrapper {
public:
    // Needed because an AndroidWrapper is deleted through a unique_ptr to this base.
    virtual ~BasePlatformWrapper() = default;
    virtual void Init(const std::string& source, const std::string& appId, const std::string& appKey) {}
    virtual void SetObjectInfo(const std::string& objName) {}
    virtual void InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey) {}
    virtual void ShareText(const std::string& source, const std::string& title, const std::string& url) {}
    virtual void ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                          const std::string& url) {}
    virtual void ShareImage(const std::string& source, const std::string& pic, const std::string& url) {}
    virtual void ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                                const std::string& url) {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.Share";
    void Init(const std::string& source, const std::string& appId, const std::string& appKey) override;
    void SetObjectInfo(const std::string& objName) override;
    void InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey) override;
    void ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                  const std::string& url) override;
    void ShareImage(const std::string& source, const std::string& pic, const std::string& url) override;
    void ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                        const std::string& url) override;
};

class PlatformWrapper {
public:
    // The caller owns the result, which is a new object on each call and never null.
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace Vantor::Game
