/*
 * Turns share requests into static Java calls that carry lists of texts, and picks the wrapper for
 * the running platform. The Android methods go through the local Call, which supplies the class
 * name, so they differ in method name and texts alone. Nothing is returned, so a caller learns no
 * result from the call itself.
 */
#include "platform/share/SharePlatformWrapper.h"

#include "foundation/Platform2.h"
#include "platform/PlatformJava.h"

using platformjava::Texts;

namespace Vantor::Game {

namespace {
void Call(const std::string& method, const engine::JavaArgs& args) {
    platformjava::Call("Share", AndroidWrapper::kClass, method, args);
}
}  // namespace

void AndroidWrapper::Init(const std::string& source, const std::string& appId, const std::string& appKey) {
    // The Java method is named ShareInit, unlike the other requests here, which use their C++
    // names.
    Call("ShareInit", Texts({source, appId, appKey}));
}
void AndroidWrapper::SetObjectInfo(const std::string& objName) { Call("SetObjectInfo", Texts({objName})); }
void AndroidWrapper::InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey) {
    Call("InitPlatform", Texts({source, appId, appKey}));
}
void AndroidWrapper::ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                              const std::string& url) {
    Call("ShareWeb", Texts({source, title, detail, url}));
}
void AndroidWrapper::ShareImage(const std::string& source, const std::string& pic, const std::string& url) {
    Call("ShareImage", Texts({source, pic, url}));
}
void AndroidWrapper::ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                                    const std::string& url) {
    Call("ShareImageText", Texts({source, title, pic, url}));
}

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    // Both flags count: on Android inside a mini program the silent base is returned and share
    // requests have no effect.
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

}  // namespace Vantor::Game
