/*
 * Passes purchase calls to static Java methods on Android and does nothing on other platforms. The
 * wrappers keep no state, so callers may take a new one for each call.
 */
#include "platform/iap/IAPPlatformWrapper.h"

#include "foundation/Platform2.h"
#include "platform/PlatformJava.h"

using engine::JavaArg;
using platformjava::Texts;

namespace Vantor::IAP {

namespace {
void Call(const std::string& method, const engine::JavaArgs& args = {}) {
    platformjava::Call("IAP", AndroidWrapper::kClass, method, args);
}
}  // namespace

void AndroidWrapper::SetAppKey(const std::string& key) { Call("SetAppKey", Texts({key})); }

void AndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    Call("SetObjectInfo", Texts({objName, objMethod}));
}

void AndroidWrapper::SetSource(const std::string& source) { Call("SetSource", Texts({source})); }

void AndroidWrapper::StartBuy(const std::string& product, bool isConsume) {
    // The flag travels as a boxed boolean beside the text, so the arguments are built by hand;
    // Texts serves the calls whose arguments are all strings.
    Call("StartBuy", {JavaArg::Text(product), JavaArg::BoxedBool(isConsume)});
}

void AndroidWrapper::RestoreBuy(const std::string& product) { Call("RestoreBuy", Texts({product})); }

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    // StopBuy has no Android override, so it does nothing with either bridge.
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

}  // namespace Vantor::IAP
