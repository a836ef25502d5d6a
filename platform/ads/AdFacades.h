#pragma once
// One facade per ad kind. Each operation reads the kind's bridge and calls the
// operation of the same name; loading a banner, interstitial or video source
// also moves that kind's fallback position to the source, and interstitials
// keep a 30-second spacing clock.
#include <cstdint>
#include <string>

#include "platform/ads/AdVideoPlatformWrapper.h"

namespace Vantor::AdKit {

namespace AdBanner {
class AdBanner {
public:
    static void InitAd(const std::string& source);
    static void ShowAd(bool isShow);
    static void SetScreenSize(int w, int h);
    static void SetScreenOffset(int x, int y);
};
}  // namespace AdBanner

namespace AdInsert {
class AdInsert {
public:
    static constexpr int64_t kSpacingMs = 30000;
    // Milliseconds of local time; -1 until the first show request.
    static inline int64_t tickNow = -1, tickPre = -1;
    static void SetObjectInfo(const std::string& objName);
    static void InitAd(const std::string& source);
    // Shows unless the previous request was less than 30 s ago; every request
    // restarts the clock, also one that does not show.
    static void ShowAd();
};
}  // namespace AdInsert

namespace AdVideo {
class AdVideo {
public:
    static constexpr int ADVIDEO_TYPE_INSERT = 0;
    static constexpr int ADVIDEO_TYPE_REWARD = 1;
    static inline bool isHasInit = false;
    static AdVideo& main();
    void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    void SetType(int type);
    void SetCallBack(OnAdVideoFinishCallBack callback);
    void InitAd(const std::string& source);
    void PreLoad(const std::string& source);
    void ShowAd();
    void OnClickAd();
};
}  // namespace AdVideo

namespace AdSplash {
class AdSplash {
public:
    static void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    static void InitAd(const std::string& source);
    static void ShowAd();
    static void ShowSplash(const std::string& source);
    static void OnClickAd();
};
}  // namespace AdSplash

namespace AdNative {
class AdNative {
public:
    static void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    static void InitAd(const std::string& source);
    static void ShowAd();
    static void ShowSplash(const std::string& source);
    static void OnClickAd();
};
}  // namespace AdNative

namespace AdOfferWall {
class AdOfferWall {
public:
    static void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    static void SetType(int type);
    static void InitAd(const std::string& source);
    static void PreLoad(const std::string& source);
    static void ShowAd();
    static void OnClickAd();
};
}  // namespace AdOfferWall

}  // namespace Vantor::AdKit
