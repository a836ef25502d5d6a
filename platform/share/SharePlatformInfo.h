#pragma once
// One share platform of the configuration: its source name ("weixin",
// "weixinfriend", "qq", "qqzone", "weibo", ...) and the app id and key the
// platform gave.
#include <string>

struct SharePlatformInfo {
    std::string source, appId, appKey;
};
