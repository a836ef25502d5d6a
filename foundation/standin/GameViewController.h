#pragma once
// The framework game screen. Until it lands there is no live game view and no
// house-ad banner: `gameBase` stays empty, and a remove-ad purchase only
// counts its requests to drop the banner.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameViewController {
public:
    static GameViewController& main() {
        static GameViewController instance;
        return instance;
    }
    // The live game view (none yet).
    engine::Ref<engine::Component> gameBase;
    // After a remove-ad purchase: closes and destroys the house-ad banner.
    int removeAdCount = 0;
    void OnRemoveAd() { ++removeAdCount; }
};
