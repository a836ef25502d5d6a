/*
 * Passes ad requests to the bridge of their kind, asking for that bridge at each call, so nothing
 * here relies on a bridge object kept between calls. Banner, interstitial and video InitAd first
 * set the kind's fallback position and then load, which lets a later GetNextPriority continue
 * after the loaded source. Splash, native and offer wall have no such step and simply forward. The
 * interstitial facade alone holds timing state, in static members shared by all callers.
 */
#include "platform/ads/AdFacades.h"

#include <cstdlib>

#include "foundation/Debuger.h"
#include "foundation/Platform2.h"
#include "screens/game/Timer.h"
#include "platform/ads/AdBannerPlatformWrapper.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdInsertPlatformWrapper.h"
#include "platform/ads/AdNativePlatformWrapper.h"
#include "platform/ads/AdOfferWallPlatformWrapper.h"
#include "platform/ads/AdSplashPlatformWrapper.h"

namespace Vantor::AdKit {

namespace {
// Mini-program builds leave the position untouched. Elsewhere a source that is absent from the
// priority list also leaves it where it was.
void SetPriority(const std::string& source, int type) {
    if (!Platform2::isMiniProgram) AdConfig::AdConfig::main().InitPriority(source, type);
}
}  // namespace

namespace AdBanner {
using W = PlatformWrapper;
void AdBanner::InitAd(const std::string& source) {
    Debuger::Log("AdBanner:InitAd");
    SetPriority(source, AdConfigParser::SOURCE_TYPE_BANNER);
    W::platform()->InitAd(source);
}
void AdBanner::ShowAd(bool isShow) { W::platform()->ShowAd(isShow); }
void AdBanner::SetScreenSize(int w, int h) { W::platform()->SetScreenSize(w, h); }
void AdBanner::SetScreenOffset(int x, int y) { W::platform()->SetScreenOffset(x, y); }
}  // namespace AdBanner

namespace AdInsert {
using W = PlatformWrapper;
void AdInsert::SetObjectInfo(const std::string& objName) { W::platform()->SetObjectInfo(objName); }
void AdInsert::InitAd(const std::string& source) {
    Debuger::Log("AdInsert:InitAd");
    SetPriority(source, AdConfigParser::SOURCE_TYPE_INSERT);
    W::platform()->InitAd(source);
}
void AdInsert::ShowAd() {
    Debuger::Log("AdInsert:ShowAd");
    tickNow = Vantor::Game::Timer::main().curTime();
    // The old time must be saved before tickPre is overwritten, as the test below needs it.
    // Requests at 0, 20 and 45 seconds show just the first ad: the third comes 25 seconds after
    // the second, which restarted the clock without showing.
    int64_t old = tickPre;
    tickPre = tickNow;
    // A negative old value means no earlier request, so the first one passes. The absolute
    // difference keeps a clock that was set back by an hour from blocking ads for that hour.
    if (old >= 0 && std::llabs(tickNow - old) < kSpacingMs) return;
    W::platform()->ShowAd();
}
}  // namespace AdInsert

namespace AdVideo {
using W = PlatformWrapper;
AdVideo& AdVideo::main() {
    static AdVideo instance;
    return instance;
}
void AdVideo::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    W::platform()->SetObjectInfo(objName, objMethod);
}
void AdVideo::SetType(int type) { W::platform()->SetType(type); }
void AdVideo::SetCallBack(OnAdVideoFinishCallBack callback) { W::platform()->SetCallBack(std::move(callback)); }
void AdVideo::InitAd(const std::string& source) {
    SetPriority(source, AdConfigParser::SOURCE_TYPE_VIDEO);
    W::platform()->InitAd(source);
}
// Leaves the fallback position alone, unlike InitAd, so preloading a source does not change which
// one is tried next.
void AdVideo::PreLoad(const std::string& source) { W::platform()->PreLoad(source); }
void AdVideo::ShowAd() { W::platform()->ShowAd(); }
void AdVideo::OnClickAd() { W::platform()->OnClickAd(); }
}  // namespace AdVideo

namespace AdSplash {
using W = PlatformWrapper;
void AdSplash::SetObjectInfo(const std::string& n, const std::string& m) { W::platform()->SetObjectInfo(n, m); }
void AdSplash::InitAd(const std::string& source) { W::platform()->InitAd(source); }
void AdSplash::ShowAd() { W::platform()->ShowAd(); }
void AdSplash::ShowSplash(const std::string& source) { W::platform()->ShowSplash(source); }
void AdSplash::OnClickAd() { W::platform()->OnClickAd(); }
}  // namespace AdSplash

namespace AdNative {
using W = PlatformWrapper;
void AdNative::SetObjectInfo(const std::string& n, const std::string& m) { W::platform()->SetObjectInfo(n, m); }
void AdNative::InitAd(const std::string& source) { W::platform()->InitAd(source); }
void AdNative::ShowAd() { W::platform()->ShowAd(); }
void AdNative::ShowSplash(const std::string& source) { W::platform()->ShowSplash(source); }
void AdNative::OnClickAd() { W::platform()->OnClickAd(); }
}  // namespace AdNative

namespace AdOfferWall {
using W = PlatformWrapper;
void AdOfferWall::SetObjectInfo(const std::string& n, const std::string& m) { W::platform()->SetObjectInfo(n, m); }
void AdOfferWall::SetType(int type) { W::platform()->SetType(type); }
void AdOfferWall::InitAd(const std::string& source) { W::platform()->InitAd(source); }
void AdOfferWall::PreLoad(const std::string& source) { W::platform()->PreLoad(source); }
void AdOfferWall::ShowAd() { W::platform()->ShowAd(); }
void AdOfferWall::OnClickAd() { W::platform()->OnClickAd(); }
}  // namespace AdOfferWall

}  // namespace Vantor::AdKit
