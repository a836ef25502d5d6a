#pragma once
// The scene root of the platform sample. Like the app's root it attaches the
// framework's receivers (game centre, share, speech, sound, popups) when it
// wakes, and the purchase receiver once privacy consent is given (at once
// when it already was). The Back key closes the newest popup.
#include "foundation/AppSceneBase.h"

class PlatformSampleRoot : public AppSceneBase {
    ENGINE_COMPONENT(PlatformSampleRoot)
public:
    void RunApp() override;
    void Update() override;
};
