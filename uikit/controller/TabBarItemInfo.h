#pragma once
// One tab of a tab controller: its screen and how its item looks.
#include <string>

class UIViewController;

struct TabBarItemInfo {
    UIViewController* controller = nullptr;
    std::string title;
    std::string keyTitle;
    std::string pic;
    std::string keyColor;
    std::string keyColorSel;
    int fontsize = 0;  // 0 keeps the template's size
};
