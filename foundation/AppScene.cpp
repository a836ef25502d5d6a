#include "foundation/AppScene.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/Platform2.h"
#include "screens/startup/DataGameSplash.h"
#include "screens/startup/GameSplashViewController.h"

ENGINE_REGISTER_COMPONENT(AppScene);

void AppScene::RunApp() {
    AppSceneBase::RunApp();
    engine::Log::Debug(std::string("AppScene RunApp isEditor=") + (Platform2::isEditor ? "true" : "false"));
    auto& splash = GameSplashViewController::main();
    if (DataGameSplash::main().isShow()) SetRootViewController(&splash);
    else splash.GotoGame();
}
