#pragma once
// The system image picker and camera bridge
// (com.vantor.common.ImageSelectHost). The Java layer sends the picked picture
// to the scene object and method named by SetObjectInfo. No screen calls it.
#include <memory>
#include <string>

namespace Vantor::SysImageLib {

class BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& objName, const std::string& objMethod) {}
    virtual void OpenImage() {}
    virtual void OpenCamera() {}
};

class AndroidWrapper : public BasePlatformWrapper {
public:
    static constexpr const char* kClass = "com.vantor.common.ImageSelectHost";
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void OpenImage() override;
    void OpenCamera() override;
};

class PlatformWrapper {
public:
    static std::unique_ptr<BasePlatformWrapper> platform();
};

class SysImageLib {
public:
    static SysImageLib& main();
    void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    void OpenImage();
    void OpenCamera();
};

}  // namespace Vantor::SysImageLib
