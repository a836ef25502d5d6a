/*
 * Chooses the first screen when the base class calls RunApp from its first started frame. A
 * desktop build goes to a tool screen and returns; other builds go to the splash or straight past
 * it.
 */
#include "foundation/AppScene.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/Common.h"
#include "foundation/Device.h"
#include "foundation/Platform2.h"
#include "screens/game/GameManager.h"
#include "screens/startup/DataGameSplash.h"
#include "screens/startup/GameSplashViewController.h"
#include "tools/cmdtool/CmdToolData.h"
#include "tools/screenshot/ScreenShotViewController.h"

ENGINE_REGISTER_COMPONENT(AppScene);

void AppScene::RunApp() {
    AppSceneBase::RunApp();
    engine::Log::Debug(std::string("AppScene RunApp isEditor=") + (Platform2::isEditor ? "true" : "false"));
    // The desktop tool build: a command-line image job, else the store
    // screenshot tool. Never on a device.
    if (Common::isDesktopPlayer()) {
        if (CmdToolData::IsCmdMode()) {
            SetRootViewController(CmdToolData::main().RootController());
            return;
        }
        // Both flags are set before the screen becomes root, because SetRootViewController builds
        // and lays it out at once. AppSceneBase::ApplyRunValues cleared isScreenShot during Awake.
        Vantor::Game::GameManager::main().isLoadGameScreenShot = true;
        Device::main().isScreenShot = true;
        SetRootViewController(&ScreenShotViewController::main());
        return;
    }
    auto& splash = GameSplashViewController::main();
    if (DataGameSplash::main().isShow()) SetRootViewController(&splash);
    else splash.GotoGame();
}
