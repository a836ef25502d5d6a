#pragma once
// One product of the product file: the store id, the app's own name for it,
// its title and detail by language code ("cn", "en"), whether it is used up
// when bought, and its price tier.
#include <map>
#include <string>

struct IAPInfo {
    std::string id;
    std::string key;
    std::map<std::string, std::string> dicTitle;
    std::map<std::string, std::string> dicDetail;
    bool isConsume = false;
    std::string price_tier;
};
