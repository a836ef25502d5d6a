#include "foundation/AppScene.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/Platform2.h"
#include "foundation/standin/GameSplashViewController.h"

ENGINE_REGISTER_COMPONENT(AppScene);

void AppScene::RunApp() {
    AppSceneBase::RunApp();
    engine::Log::Debug(std::string("AppScene RunApp isEditor=") + (Platform2::isEditor ? "true" : "false"));
    GameSplashViewController::GotoGame();
}
