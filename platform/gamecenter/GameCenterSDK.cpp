/*
 * Forwards each static game-centre call to a bridge chosen for the platform at that moment. The
 * bridge holds no state, so a new one is made for each call and dropped when it returns. On
 * Android the call goes on to the Java class; elsewhere the base class's empty methods swallow it.
 */
#include "platform/gamecenter/GameCenterSDK.h"

#include "foundation/Platform2.h"
#include "platform/PlatformJava.h"

namespace Vantor::Game {

namespace GameCenterSDKPlatform {

namespace {
void Call(const std::string& method, const engine::JavaArgs& args = {}) {
    platformjava::Call("GameCenterSDK", AndroidWrapper::kClass, method, args);
}
}  // namespace

void AndroidWrapper::SetObjectInfo(const std::string& objName) { Call("SetObjectInfo", platformjava::Texts({objName})); }
void AndroidWrapper::OnLogin() { Call("OnLogin"); }
void AndroidWrapper::ShowMoreGame() { Call("ShowMoreGame"); }

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    // A mini program on Android also gets the silent base, since both flags must agree.
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

}  // namespace GameCenterSDKPlatform

void GameCenterSDK::SetObjectInfo(const std::string& objName) {
    GameCenterSDKPlatform::PlatformWrapper::platform()->SetObjectInfo(objName);
}
void GameCenterSDK::OnLogin() { GameCenterSDKPlatform::PlatformWrapper::platform()->OnLogin(); }
void GameCenterSDK::ShowMoreGame() { GameCenterSDKPlatform::PlatformWrapper::platform()->ShowMoreGame(); }

}  // namespace Vantor::Game
