/*
 * Passes image-picker and camera requests to Java on Android and drops them elsewhere. The shared
 * SysImageLib holds no state: each call makes its own wrapper, uses it for one request and
 * destroys it. The receiver's name is therefore not kept on this side, and SetObjectInfo has to be
 * called before OpenImage or OpenCamera.
 */
#include "platform/media/SysImageLib.h"

#include "foundation/Platform2.h"
#include "platform/PlatformJava.h"

namespace Vantor::SysImageLib {

namespace {
void Call(const std::string& method, const engine::JavaArgs& args = {}) {
    platformjava::Call("SysImageLib", AndroidWrapper::kClass, method, args);
}
}  // namespace

void AndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    Call("HostSetObjectInfo", platformjava::Texts({objName, objMethod}));
}
void AndroidWrapper::OpenImage() { Call("HostOpenImage"); }
void AndroidWrapper::OpenCamera() { Call("HostOpenCamera"); }

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    // With isAndroid and isMiniProgram both true the silent base is returned, so the requests go
    // nowhere.
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

SysImageLib& SysImageLib::main() {
    static SysImageLib instance;
    return instance;
}

void SysImageLib::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void SysImageLib::OpenImage() { PlatformWrapper::platform()->OpenImage(); }
void SysImageLib::OpenCamera() { PlatformWrapper::platform()->OpenCamera(); }

}  // namespace Vantor::SysImageLib
