/*
 * Forwards offer-wall calls to one Java class by method name, holding nothing between calls. The
 * factory at the end returns this bridge on Android outside mini-programs and the base wrapper
 * everywhere else.
 */
#include "platform/ads/AdOfferWallPlatformWrapper.h"

#include "foundation/Platform2.h"
#include "platform/ads/AdJava.h"

using engine::JavaArg;

namespace Vantor::AdKit::AdOfferWall {

void AndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    adjava::Call(kClass, "setObjectInfo", {JavaArg::Text(objName), JavaArg::Text(objMethod)});
}

void AndroidWrapper::SetType(int type) {
    // The type crosses as a boxed integer, not a primitive, so the Java parameter has to accept an
    // object.
    adjava::Call(kClass, "setType", {JavaArg::BoxedInt(type)});
}

void AndroidWrapper::InitAd(const std::string& source) {
    adjava::Call(kClass, "setAd", {JavaArg::Text(source)});
}

void AndroidWrapper::PreLoad(const std::string& source) {
    adjava::Call(kClass, "PreLoad", {JavaArg::Text(source)});
}

void AndroidWrapper::ShowAd() {
    adjava::Call(kClass, "show");
}

void AndroidWrapper::OnClickAd() {
    adjava::Call(kClass, "onClick");
}

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

}  // namespace Vantor::AdKit::AdOfferWall
