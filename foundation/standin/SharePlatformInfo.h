#pragma once
// One share target of the platform file: its source key and the app id and
// key the share service gave.
#include <string>

struct SharePlatformInfo {
    std::string source, appId, appKey;
};
