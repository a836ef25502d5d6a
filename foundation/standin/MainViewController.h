#pragma once
// The navigation root. Until the home screens land it is an empty screen
// controller, so the launch chain has a first screen to set.
#include "uikit/controller/UIViewController.h"

class MainViewController : public UIViewController {
public:
    static MainViewController& main() {
        static MainViewController* instance = new MainViewController();
        return *instance;
    }
    MainViewController() : UIViewController("MainViewController") {}
};
