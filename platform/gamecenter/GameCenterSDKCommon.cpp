/*
 * Receives the Java layer's game-centre replies as named messages and turns them into popup or
 * application actions. Requests go out through GameCenterSDK and the answers come back later as
 * messages, so a login has no direct result. The login popup is reached through its own `main`,
 * not held here.
 */
#include "platform/gamecenter/GameCenterSDKCommon.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "platform/gamecenter/GameCenterSDK.h"
#include "platform/gamecenter/UIGameCenterSDKLogin.h"
#include "uikit/popup/PopUpManager.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(GameCenterSDKCommon);

namespace {
engine::Ref<GameCenterSDKCommon>& Slot() {
    static engine::Ref<GameCenterSDKCommon> s;
    return s;
}
}  // namespace

GameCenterSDKCommon* GameCenterSDKCommon::main() { return Slot().get(); }

void GameCenterSDKCommon::Awake() {
    // A later instance does not replace the first, but it still registers its own handlers below.
    if (!Slot().get()) Slot() = this;
    RegisterMessage("OnGameCenterSDKLoginSuccess", [this](const std::string&) { OnGameCenterSDKLoginSuccess(); });
    RegisterMessage("OnGameCenterSDKLoginFail", [this](const std::string&) { OnGameCenterSDKLoginFail(); });
    RegisterMessage("OnAppQuitHost", [this](const std::string&) { OnAppQuitHost(); });
    // Sent last, so the three handlers exist before the Java layer learns where to reply.
    Vantor::Game::GameCenterSDK::SetObjectInfo(gameObject()->name());
}

void GameCenterSDKCommon::OnDestroy() {
    // Only the current holder clears the slot, so destroying a duplicate leaves `main` in place.
    if (Slot().get() == this) Slot() = nullptr;
}

void GameCenterSDKCommon::OnLogin() { Vantor::Game::GameCenterSDK::OnLogin(); }

void GameCenterSDKCommon::ShowMoreGame() { Vantor::Game::GameCenterSDK::ShowMoreGame(); }

void GameCenterSDKCommon::OnGameCenterSDKLoginSuccess() {
    if (UIGameCenterSDKLogin* popup = UIGameCenterSDKLogin::main()) popup->Close();
}

void GameCenterSDKCommon::OnGameCenterSDKLoginFail() {
    PopUpManager* manager = PopUpManager::main();
    if (!manager) {
        Log::Error("GameCenterSDKCommon: no popup manager for the login popup");
        return;
    }
    manager->ShowByKey<UIGameCenterSDKLogin>(kPrefabKey, [](UIGameCenterSDKLogin*) {}, [](UIViewPop*) {});
}

void GameCenterSDKCommon::OnAppQuitHost() { engine::Application::Quit(); }
