#pragma once
// The app's scene root: its first screen is the splash when one is due
// (DataGameSplash), else it moves straight on (GameSplashViewController::GotoGame:
// the consent page or the launch chain).
#include "foundation/AppSceneBase.h"

class AppScene : public AppSceneBase {
    ENGINE_COMPONENT(AppScene)
public:
    void RunApp() override;
};
