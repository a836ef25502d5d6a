/*
 * Picks the configuration bridge from the build flags; the mini-program test comes first, so it
 * wins even if isAndroid is set too.
 */
#include "platform/ads/AdConfigPlatformWrapper.h"

#include "foundation/Platform2.h"
#include "platform/ads/AdConfigAndroidWrapper.h"

namespace Vantor::AdKit::AdConfig {

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    if (Platform2::isMiniProgram) return std::make_unique<MiniProgramWrapper>();
    if (Platform2::isAndroid) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

}  // namespace Vantor::AdKit::AdConfig
