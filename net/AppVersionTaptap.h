#pragma once
// TapTap: the version server queried with the TapTap app id (cache on); the
// body is the version as it is. A failed request ends with a blank version,
// which ends review unless the running version is a first version.
#include "net/AppVersionBase.h"

class AppVersionTaptap : public AppVersionBase {
public:
    static std::shared_ptr<AppVersionTaptap> main();
    void StartParseVersion() override;
    void ParseData(const std::string& bytes) override { ParseDataFromServer(bytes); }
    void ParseDataFromServer(const std::string& bytes);

protected:
    // The version server's query of the running channel with this app id.
    void QueryServer(const std::string& appid, const std::string& logLabel);
};
