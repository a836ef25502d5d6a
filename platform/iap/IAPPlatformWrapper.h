#pragma once
// The bridge family of in-app purchase: a silent base, the Android bridge
// (static calls on com.vantor.common.IAPCommon) and the choice of the build.
#include <memory>
#include <string>

namespace Vantor::IAP {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void SetAppKey(const std::string& key) {}
    virtual void SetObjectInfo(const std::string& objName, const std::string& objMethod) {}
    virtual void SetSource(const std::string& source) {}
    virtual void StartBuy(const std::string& product, bool isConsume) {}
    virtual void RestoreBuy(const std::string& product) {}
    virtual void StopBuy(const std::string& product) {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.IAPCommon";
    void SetAppKey(const std::string& key) override;
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void SetSource(const std::string& source) override;
    void StartBuy(const std::string& product, bool isConsume) override;
    void RestoreBuy(const std::string& product) override;
    // StopBuy stays silent on Android.
};

class PlatformWrapper {
public:
    // A new bridge on every read.
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace Vantor::IAP
