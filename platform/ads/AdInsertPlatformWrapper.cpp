/*
 * Sends interstitial load and show requests to Java as two separate static calls; InitAd names the
 * source, ShowAd carries none. Android builds that are also mini-program builds get the silent
 * base.
 */
#include "platform/ads/AdInsertPlatformWrapper.h"

#include "foundation/Debuger.h"
#include "foundation/Platform2.h"
#include "platform/ads/AdJava.h"

using engine::JavaArg;

namespace Vantor::AdKit::AdInsert {

void AndroidWrapper::InitAd(const std::string& source) {
    Debuger::Log("AndroidWrapper:InitAd");
    Debuger::Log("AndroidWrapper:InitAd CallStatic");
    // The method is found by this exact string, spelling included.
    adjava::Call(kClass, "adIndsert_setAd", {JavaArg::Text(source)});
}

void AndroidWrapper::ShowAd() {
    adjava::Call(kClass, "adIndsert_show");
}

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

}  // namespace Vantor::AdKit::AdInsert
