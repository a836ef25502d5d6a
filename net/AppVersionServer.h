#pragma once
// The maker's version server: GET "/AppVersion?type=get&channel=..&appid=.."
// answering the published version as plain text. An unreachable, failing or
// silent server gives "0.0.0", which keeps review mode.
#include "net/AppVersionBase.h"

class AppVersionServer : public AppVersionBase {
public:
    static AppVersionServer& main();
    // The query of the running channel; inside the editor channel "ios" and
    // the app's App Store id (setting "APPSTORE_APP_ID").
    static std::string Url();
    void StartParseVersion() override;
    void ParseData(const std::string& bytes) override { ParseDataFromServer(bytes); }
    void ParseDataFromServer(const std::string& bytes);
};
