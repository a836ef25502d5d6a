#pragma once
// The app's scene root: its first screen. The splash and the tool screens
// are not built yet, so it goes straight on (GameSplashViewController::GotoGame).
#include "foundation/AppSceneBase.h"

class AppScene : public AppSceneBase {
    ENGINE_COMPONENT(AppScene)
public:
    void RunApp() override;
};
