#pragma once
// TapTap: the version server queried with the TapTap app id (cache on); the
// body is the version as it is. A failed request ends with a blank version.
#include "net/AppVersionBase.h"

class AppVersionTaptap : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const std::string& bytes) override { ParseDataFromServer(bytes); }
    void ParseDataFromServer(const std::string& bytes);

private:
    std::unique_ptr<HttpRequest> request_;
};
