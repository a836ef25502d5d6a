#pragma once
// One capture target of the store screenshot tool, and one page it captures.
#include <string>

#include "foundation/SystemLanguage.h"

class UIViewController;

struct ScreenShotInfo {
    std::string name;
    int width = 0, height = 0;
    int lan = Chinese;
    bool isMain = false;  // rendered live (else made from a rendered shot of its shape)
    int index = 0;        // position in the device list
    bool isHd = false;
    bool isVideo = false;
    UIViewController* controller = nullptr;
};

struct ShotItemInfo {
    bool isRealGameUI = true;
    std::string functionName;
    int index = 0;
    UIViewController* controller = nullptr;
};
