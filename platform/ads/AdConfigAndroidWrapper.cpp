/*
 * Forwards ad configuration to static methods of the Java class named by kClass, through
 * adjava::Call, which logs a Java error instead of raising it. Method names and argument order are
 * plain strings and lists that the C++ compiler cannot check against Java, so both sides must
 * change together.
 */
#include "platform/ads/AdConfigAndroidWrapper.h"

#include "platform/ads/AdJava.h"

using engine::JavaArg;

namespace Vantor::AdKit::AdConfig {

void AndroidWrapper::InitPlatform(const std::string& source, int type, const std::string& appId,
                                  const std::string& appKey, const std::string& adKey) {
    adjava::Call(kClass, "InitPlatform",
                 {JavaArg::Text(source), JavaArg::BoxedInt(type), JavaArg::Text(appId), JavaArg::Text(appKey),
                  JavaArg::Text(adKey)});
}

void AndroidWrapper::SetEnableAdSplash(bool enable) {
    adjava::Call(kClass, "SetEnableAdSplash", {JavaArg::BoxedBool(enable)});
}

void AndroidWrapper::SetNoAd() { adjava::Call(kClass, "SetNoAd"); }

void AndroidWrapper::SetNoAdDay(int day) { adjava::Call(kClass, "SetNoAdDay", {JavaArg::BoxedInt(day)}); }

void AndroidWrapper::AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                                       int) {
    // The Java name has an underscore that the C++ name lacks.
    adjava::Call(kClass, "AdSplash_SetConfig", {JavaArg::Text(source), JavaArg::Text(appId), JavaArg::Text(appKey)});
}

}  // namespace Vantor::AdKit::AdConfig
