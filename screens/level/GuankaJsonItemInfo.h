#pragma once
// One level item as a level item file lists it (its "items" array).
#include <string>

struct GuankaJsonItemInfo {
    std::string id;
};
