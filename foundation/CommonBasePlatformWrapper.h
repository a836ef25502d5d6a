#pragma once
// What the framework asks the platform about the app (name, version, package,
// channel, cache folder, system bar heights) and tells it (privacy consent,
// exit, end of start-up, region, orientation). This base answers neutral
// defaults; CommonAndroidWrapper asks the Java layer, CommonMiniProgramWrapper
// answers fixed values. CommonPlatformWrapper::platform() picks one.
#include <string>

class CommonBasePlatformWrapper {
public:
    virtual ~CommonBasePlatformWrapper() = default;

    virtual std::string GetAppName();
    // The temporary-cache folder + "/AppCache", created.
    virtual std::string GetCachePath();
    virtual void OnPrivacyFinish() {}
    virtual void OnAppExit(const std::string& channel) {}
    virtual std::string GetAppVersion();
    virtual std::string GetAppPackage();
    // "inmobi" when the packaged asset "channel/inmobi" exists, else "appstore".
    virtual std::string GetChannelName();
    virtual void EnableAdSplash() {}
    virtual void SetIpInChina(bool isin) {}
    virtual void HostStartUpFinish() {}
    virtual void SetOrientation(int orientation) {}
    virtual bool isiPhoneX() { return false; }
    virtual int getHeightSystemTopBar() { return 0; }
    virtual int getHeightSystemHomeBar() { return 0; }

protected:
    // Makes `dir` + "/AppCache" and answers it; "" when `dir` is blank, so a
    // platform without a cache folder never gets "/AppCache".
    static std::string AppCacheUnder(const std::string& dir);
};
