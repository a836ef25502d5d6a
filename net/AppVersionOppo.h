#pragma once
// As TapTap, with the running channel's app id and the Xiaomi details page
// of the package as store and rating page.
#include "net/AppVersionTaptap.h"

class AppVersionOppo : public AppVersionTaptap {
public:
    static std::shared_ptr<AppVersionOppo> main();
    void StartParseVersion() override;
    void ParseData(const std::string& bytes) override;
};
