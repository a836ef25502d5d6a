#pragma once
// The App Store (iOS): the lookup API's record of the app id (cache on) gives
// the version, the store page and the release notes. After its own report a
// follow-up version-server check runs while review is on, and its end is
// reported once more as this checker's: the App Store checker reports twice.
#include "net/AppVersionBase.h"

class AppVersionServer;

class AppVersionAppstore : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const std::string& bytes) override;
    // The follow-up: nothing once review has finished (outside the editor);
    // otherwise a version-server check whose end reports this checker again.
    void StartParseVersionByServer();
    void OnAppVersionBaseFinished(AppVersionBase* server);

    // The App Store app page of the app id, with a country path or none.
    static std::string AppPage(const std::string& countryPath);

    std::shared_ptr<AppVersionServer> appVersionServer;
};
