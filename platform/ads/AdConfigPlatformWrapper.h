#pragma once
// Chooses the ad configuration's bridge of the build: a new object per read.
#include <memory>

#include "platform/ads/AdConfigBasePlatformWrapper.h"

namespace Vantor::AdKit::AdConfig {

class PlatformWrapper {
public:
    static std::unique_ptr<BasePlatformWrapper> platform();
};

}  // namespace Vantor::AdKit::AdConfig
