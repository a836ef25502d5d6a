/*
 * Builds the single navigation root on first use and pushes the shared home controller inside
 * Init, so main() returns it with its home screen in place.
 */
#include "screens/home/MainViewController.h"

#include "screens/home/HomeViewController.h"

MainViewController& MainViewController::main() {
    static MainViewController* instance = [] {
        auto* c = new MainViewController();
        c->Init();
        return c;
    }();
    return *instance;
}

MainViewController::MainViewController() : NaviViewController("MainViewController") {}

void MainViewController::Init() {
    title = "Main";
    Push(&HomeViewController::main());
}
