#pragma once
// The navigation root the launch sets as the root screen: a navigation
// controller titled "Main" whose first screen is the home.
#include "uikit/controller/NaviViewController.h"

class MainViewController : public NaviViewController {
public:
    static MainViewController& main();
    MainViewController();
    void Init();
};
