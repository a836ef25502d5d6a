#pragma once
// The place list. Until its screen lands it is an empty screen controller, so
// the home's Play has a screen to push.
#include "uikit/controller/UIViewController.h"

class PlaceViewController : public UIViewController {
public:
    static PlaceViewController& main() {
        static PlaceViewController* instance = new PlaceViewController();
        return *instance;
    }
    PlaceViewController() : UIViewController("PlaceViewController") {}
};
