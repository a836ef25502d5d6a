/*
 * Forwards native-ad calls to one Java class by method name, passing any arguments as text and
 * keeping no state of its own. The factory at the end decides whether callers get this Android
 * bridge or the plain base wrapper.
 */
#include "platform/ads/AdNativePlatformWrapper.h"

#include "foundation/Platform2.h"
#include "platform/ads/AdJava.h"

using engine::JavaArg;

namespace Vantor::AdKit::AdNative {

void AndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    adjava::Call(kClass, "adNative_SetObjectInfo", {JavaArg::Text(objName), JavaArg::Text(objMethod)});
}

void AndroidWrapper::InitAd(const std::string& source) {
    adjava::Call(kClass, "adNative_setAd", {JavaArg::Text(source)});
}

void AndroidWrapper::ShowAd() {
    adjava::Call(kClass, "adNative_show");
}

void AndroidWrapper::OnClickAd() {
    adjava::Call(kClass, "adNative_onClick");
}

// A mini-program gets the base wrapper even on Android, so both flags must be tested.
std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

}  // namespace Vantor::AdKit::AdNative
