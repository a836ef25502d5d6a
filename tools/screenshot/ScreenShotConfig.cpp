/*
 * Maps a capture target and page number to the view controller that draws the page, and sets the
 * current level when that page is the game screen.
 */
#include "tools/screenshot/ScreenShotConfig.h"

#include "screens/game/GameViewController.h"
#include "screens/home/HomeViewController.h"
#include "screens/level/GuankaViewController.h"
#include "screens/level/LevelManager.h"
#include "tools/screenshot/pages/CapturePageControllers.h"

ScreenShotConfig& ScreenShotConfig::main() {
    static ScreenShotConfig config;
    return config;
}

ShotItemInfo ScreenShotConfig::GetPage(const ScreenShotInfo& dev, int idx) {
    ShotItemInfo info;
    info.isRealGameUI = true;
    info.index = idx;
    // The special names are tested before idx, so idx has no effect on them.
    if (dev.name == "icon") info.controller = &IconViewController::main();
    else if (dev.name == "adhome") info.controller = &AdHomeViewController::main();
    else if (dev.name == "copyright") info.controller = &CopyRightViewController::main();
    else if (idx == 1) info.controller = &GuankaViewController::main();
    else if (idx >= 2 && idx <= 4) {
        // The game pages share one controller and differ by this level alone.
        Vantor::Game::LevelManager::main().gameLevel = idx - 2;
        info.controller = &GameViewController::main();
    } else info.controller = &HomeViewController::main();
    return info;
}
