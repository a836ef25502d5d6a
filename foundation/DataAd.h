#pragma once
// The channel's main ad source: "gdt" on huawei, taptap and game4399,
// "admob" on the Play channels, else the channel's own name.
#include <string>

class DataAd {
public:
    static constexpr const char* KEY_AdBannerEditor = "KEY_AdBannerEditor";
    static DataAd& main();

    std::string mainSource() const;
    std::string mainSourceInsert() const { return mainSource(); }
    std::string mainSourceVideo() const { return mainSource(); }
};
