/*
 * Builds the shared ad configuration on first use: Init creates the platform bridge, parses the ad
 * files and passes the ids of each network to the bridge. The later setters go through that same
 * bridge, so Init must have run before them, as main ensures.
 */
#include "platform/ads/AdConfig.h"

#include "foundation/AppCommon.h"
#include "foundation/Config.h"
#include "foundation/Debuger.h"
#include "platform/ads/AdConfigPlatformWrapper.h"

namespace Vantor::AdKit::AdConfig {

namespace {
// Holds the one instance for both main and ResetMain.
std::unique_ptr<AdConfig>& Slot() {
    static std::unique_ptr<AdConfig> slot;
    return slot;
}
}  // namespace

AdConfig& AdConfig::main() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<AdConfig>();
        // Init runs once the slot is filled, so a call to main from within it would get this
        // object instead of making another.
        slot->Init();
    }
    return *slot;
}

// References obtained from main earlier are no longer valid after this.
void AdConfig::ResetMain() {
    Slot().reset();
    AdConfigParser::ResetDefaultSources();
}

void AdConfig::Init() {
    platformWrapper = PlatformWrapper::platform();
    adConfigParser = AdConfigParser();
    adConfigParser.StartParseConfig(AppCommon::urlAdConfig());
    // Kinds in the order the Java layer expects them.
    for (const AdInfo& info : *adConfigParser.listPlatform) {
        // The pairs point at the strings inside info and are used within this loop pass only. Each
        // network makes seven calls, so three networks make 21, including kinds whose key is
        // empty.
        const std::pair<int, const std::string*> kinds[] = {
            {AdConfigParser::SOURCE_TYPE_BANNER, &info.key_banner},
            {AdConfigParser::SOURCE_TYPE_INSERT, &info.key_insert},
            {AdConfigParser::SOURCE_TYPE_SPLASH_INSERT, &info.key_splash_insert},
            {AdConfigParser::SOURCE_TYPE_SPLASH, &info.key_splash},
            {AdConfigParser::SOURCE_TYPE_NATIVE, &info.key_native},
            {AdConfigParser::SOURCE_TYPE_VIDEO, &info.key_video},
            {AdConfigParser::SOURCE_TYPE_INSERT_VIDEO, &info.key_insert_video},
        };
        for (auto& [type, key] : kinds) platformWrapper->InitPlatform(info.source, type, info.appid, info.appkey, *key);
    }
    platformWrapper->SetNoAdDay(Config::main().NO_AD_DAY());
    platformWrapper->SetEnableAdSplash(true);
}

void AdConfig::RequestIDFA() {
    // The flag belongs to the instance, so after ResetMain the next instance can ask again.
    if (isHasRequestIDFA) return;
    Debuger::Log("applicationDidBecomeActive RequestIDFA start");
    platformWrapper->RequestIDFA();
    isHasRequestIDFA = true;
}

}  // namespace Vantor::AdKit::AdConfig
