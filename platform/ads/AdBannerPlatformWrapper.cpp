/*
 * Picks a banner bridge for the running platform and passes ad calls to static Java methods.
 * Screen size and offset are not overridden for Android, so those calls do nothing there either.
 */
#include "platform/ads/AdBannerPlatformWrapper.h"

#include "foundation/Debuger.h"
#include "platform/ads/AdKitCommon.h"
#include "foundation/Platform2.h"
#include "platform/ads/AdJava.h"

using engine::JavaArg;

namespace Vantor::AdKit::AdBanner {

// The enableBanner value is only logged; the call to Java is made either way.
void AndroidWrapper::InitAd(const std::string& source) {
    Debuger::Log(std::string("AdBanner AndroidWrapper:InitAd AdKitCommon.main.enableBanner=") +
                 (AdKitCommon::main().enableBanner ? "true" : "false"));
    Debuger::Log("AndroidWrapper:InitAd CallStatic");
    adjava::Call(kClass, "adBanner_setAd", {JavaArg::Text(source)});
}

void AndroidWrapper::ShowAd(bool isShow) {
    adjava::Call(kClass, "adBanner_show", {JavaArg::BoxedBool(isShow), JavaArg::BoxedInt(0)});
}

// Android mini programs also get the silent base. The result is never null, so callers can use it
// without a test.
std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

}  // namespace Vantor::AdKit::AdBanner
