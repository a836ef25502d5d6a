#pragma once
// No request: a blank store version becomes "0.0.0" (review stays).
#include "net/AppVersionBase.h"

class AppVersionByte : public AppVersionBase {
public:
    static std::shared_ptr<AppVersionByte> main();
    void StartParseVersion() override;
};
