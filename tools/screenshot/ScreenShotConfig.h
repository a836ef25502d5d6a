#pragma once
// The pages of the store screenshot tool: five per device (the home, the
// level grid, the game screen at levels 1 to 3), one for each of the special
// targets (icon, promo banner, copyright page).
#include <optional>

#include "tools/screenshot/ScreenShotInfo.h"

class ScreenShotConfig {
public:
    static ScreenShotConfig& main();

    // The target being captured.
    std::optional<ScreenShotInfo> deviceInfo;

    int GetTotalPage() const { return 5; }
    // Page idx of the target: "icon", "adhome" and "copyright" have their
    // capture page; any other device 1 the level grid, 2 to 4 the game screen
    // at levels 0 to 2 (the current level is set here), else the home.
    ShotItemInfo GetPage(const ScreenShotInfo& dev, int idx);
};
