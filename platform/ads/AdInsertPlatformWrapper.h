#pragma once
// The bridge family of the insert ad kind: a silent base, the Android
// bridge (static calls on com.vantor.common.AdInsertCommon) and the choice of the build.
#include <functional>
#include <memory>
#include <string>

namespace Vantor::AdKit::AdInsert {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& objName) {}
    virtual void InitAd(const std::string& source) {}
    virtual void ShowAd() {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.AdInsertCommon";
    void InitAd(const std::string& source) override;
    void ShowAd() override;
};

class PlatformWrapper {
public:
    // A new bridge on every read: no state survives between calls.
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace Vantor::AdKit::AdInsert
