/*
 * Picks the wrapper by the mini-program flag alone; other builds get the Android one, and the
 * caller owns it.
 */
#include "foundation/CommonPlatformWrapper.h"

#include "foundation/CommonAndroidWrapper.h"
#include "foundation/CommonMiniProgramWrapper.h"
#include "foundation/Platform2.h"

std::unique_ptr<CommonBasePlatformWrapper> CommonPlatformWrapper::platform() {
    if (Platform2::isMiniProgram) return std::make_unique<CommonMiniProgramWrapper>();
    return std::make_unique<CommonAndroidWrapper>();
}
