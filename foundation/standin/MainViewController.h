#pragma once
// The navigation root. Until the home screens land it is a navigation stack
// whose first screen is the place list, so the launch chain has a first
// screen to set and the framework road leads to the level grid and the game.
#include "screens/level/PlaceViewController.h"
#include "uikit/controller/NaviViewController.h"

class MainViewController : public NaviViewController {
public:
    static MainViewController& main() {
        static MainViewController* instance = [] {
            auto* c = new MainViewController();
            c->title = "Main";
            c->Push(&PlaceViewController::main());
            return c;
        }();
        return *instance;
    }
    MainViewController() : NaviViewController("MainViewController") {}
};
