#pragma once
// The splash screen's way on. Until the splash and privacy pages land it goes
// straight to the launch chain.
#include "foundation/AppPreLoad.h"

class GameSplashViewController {
public:
    static void GotoGame() { AppPreLoad::main().RunCheckApp(); }
};
