#pragma once
// The app-information answers of a mini-program build: fixed values, no call
// to any Java layer.
#include "foundation/CommonBasePlatformWrapper.h"

class CommonMiniProgramWrapper : public CommonBasePlatformWrapper {
public:
    // The language table's app name for the channel (pad: "APP_NAME_HD_"),
    // else "APP_NAME".
    std::string GetAppName() override;
    std::string GetCachePath() override { return "GetCachePathIG"; }
    std::string GetAppVersion() override { return "1.0.0"; }
    std::string GetAppPackage() override { return "com.vantor.ig"; }
    std::string GetChannelName() override { return "ig"; }
};
