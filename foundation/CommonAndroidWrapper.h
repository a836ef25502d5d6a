#pragma once
// The app-information questions answered by the Java layer: one static call
// on com.vantor.common.CommonUtils (the bar heights: ScreenUtil; the end of
// start-up: com.vantor.host.MainActivity) per operation. A failing call's
// engine::JavaError goes on to the caller once the class is released.
#include "foundation/CommonBasePlatformWrapper.h"

class CommonAndroidWrapper : public CommonBasePlatformWrapper {
public:
    static constexpr const char* kCommonUtils = "com.vantor.common.CommonUtils";
    static constexpr const char* kScreenUtil = "com.vantor.common.ScreenUtil";
    static constexpr const char* kMainActivity = "com.vantor.host.MainActivity";

    std::string GetAppName() override;
    // The Java answer + "/AppCache", created; "" when the answer is blank.
    std::string GetCachePath() override;
    void OnPrivacyFinish() override;
    void OnAppExit(const std::string& channel) override;
    std::string GetAppVersion() override;
    std::string GetAppPackage() override;
    std::string GetChannelName() override;
    void SetIpInChina(bool isin) override;
    void HostStartUpFinish() override;
    void SetOrientation(int orientation) override;
    int getHeightSystemTopBar() override;
    int getHeightSystemHomeBar() override;
};
