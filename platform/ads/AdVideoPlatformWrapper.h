#pragma once
// The bridge family of the video ad kind: a silent base, the Android
// bridge (static calls on com.vantor.common.AdVideoCommon) and the choice of the build.
#include <functional>
#include <memory>
#include <string>

namespace Vantor::AdKit::AdVideo {

using OnAdVideoFinishCallBack = std::function<void(bool isComplete)>;

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& objName, const std::string& objMethod) {}
    virtual void SetType(int type) {}
    virtual void SetCallBack(OnAdVideoFinishCallBack callback) { callbackFinish = std::move(callback); }
    virtual void InitAd(const std::string& source) {}
    virtual void PreLoad(const std::string& source) {}
    virtual void ShowAd() {}
    virtual void OnClickAd() {}

    // Only a mini-program bridge would call it.
    OnAdVideoFinishCallBack callbackFinish;
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.AdVideoCommon";
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void SetType(int type) override;
    void InitAd(const std::string& source) override;
    void PreLoad(const std::string& source) override;
    void ShowAd() override;
    void OnClickAd() override;
};

class PlatformWrapper {
public:
    // A new bridge on every read: no state survives between calls.
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace Vantor::AdKit::AdVideo
