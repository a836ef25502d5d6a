#pragma once
// One level item as a level item file lists it.
#include <string>

struct GuankaJsonItemInfo {
    std::string id;
};
