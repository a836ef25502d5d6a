#pragma once
// The Windows store: review ends without any request.
#include "net/AppVersionBase.h"

class AppVersionWin : public AppVersionBase {
public:
    void StartParseVersion() override;
};
