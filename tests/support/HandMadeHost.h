#pragma once
// A tile-game host object that never wakes (its object stays inactive), named
// the running host with the given canvas: for tests of the code that falls
// back to the host's canvas or calls the host, without the host's start-up.
#include "engine/core/GameObject.h"
#include "tilegame/meta/VantorSDK.h"

inline VantorSDK* HandMadeHost(engine::GameObject* canvas) {
    engine::GameObject* go = engine::GameObject::Create("VantorSDK");
    go->SetActive(false);
    auto* host = go->AddComponent<VantorSDK>();
    host->uiCanvas = canvas;
    VantorSDK::SetMain(host);
    return host;
}
