#pragma once
// The tile game's host object. Until it lands it only carries the canvas
// size and canvas that the UI kit falls back to when there is no scene root,
// counts the requests to drop its house-ad banner, and makes the side bar
// under a given parent.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/serial/Template.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "foundation/standin/UIHomeSideBarVantorSDK.h"
#include "uikit/view/UIVantor.h"

class VantorSDK {
public:
    static VantorSDK& main() {
        static VantorSDK instance;
        return instance;
    }
    engine::Vec2 sizeCanvas{0, 0};
    engine::Ref<engine::GameObject> uiCanvas;
    // After a remove-ad purchase: drops the house-ad banner (there is none
    // yet; the requests are counted).
    int removeAdCount = 0;
    void OnRemoveAd() { ++removeAdCount; }
    // The side bar of template key "UIHomeSideBarVantorSDK" under objParent;
    // null on the 4399 web-game build or when there is no such template.
    UIHomeSideBarVantorSDK* LoadSideBarVantor(engine::GameObject* objParent) {
        if (Platform2::ish5_4399) return nullptr;
        auto tpl = PrefabCache::main().LoadByKey("UIHomeSideBarVantorSDK");
        if (!tpl) {
            engine::Log::Debug("VantorSDK LoadSideBarVantor: no side-bar template");
            return nullptr;
        }
        return dynamic_cast<UIHomeSideBarVantorSDK*>(UIVantor::Instantiate(*tpl, objParent));
    }
};
