#pragma once
// The ad configuration's ad-free switch. Until the ad configuration lands it
// only remembers that ads were switched off.
namespace Vantor::AdKit::AdConfig {

class AdConfig {
public:
    static AdConfig& main();
    void SetNoAd() { isNoAd = true; }
    bool isNoAd = false;
};

}  // namespace Vantor::AdKit::AdConfig
