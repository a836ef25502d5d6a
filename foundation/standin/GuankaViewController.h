#pragma once
// The level grid. Until its screen lands it is an empty screen controller, so
// the home's Play has a screen to push when there is only one place.
#include "uikit/controller/UIViewController.h"

class GuankaViewController : public UIViewController {
public:
    static GuankaViewController& main() {
        static GuankaViewController* instance = new GuankaViewController();
        return *instance;
    }
    GuankaViewController() : UIViewController("GuankaViewController") {}
};
