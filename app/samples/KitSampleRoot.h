#pragma once
// The scene root of the kit sample: a navigation controller whose first
// screen is a tab controller with a list tab (a reusable-cell list and
// buttons that push a screen, open a popup and ask a question) and the
// screen template's tab. The Back key closes the newest popup, else pops.
#include "foundation/AppSceneBase.h"

class KitSampleRoot : public AppSceneBase {
    ENGINE_COMPONENT(KitSampleRoot)
public:
    void RunApp() override;
    void Update() override;
};
