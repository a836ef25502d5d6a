#pragma once
// Pieces the demo scenes share: the main camera over the warm board colour and
// a canvas scaled from the 1080 x 1920 reference.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace demo {

inline engine::Camera* MakeMainCamera() {
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->set_localPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = engine::Color::Bytes(0xF6, 0xE7, 0xC8);
    return cam;
}

inline engine::GameObject* MakeReferenceCanvas(const std::string& name) {
    auto* canvas = engine::GameObject::Create(name);
    engine::RectTransform::Of(canvas);
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({1080, 1920});
    scaler->set_matchWidthOrHeight(0.5f);
    return canvas;
}

}  // namespace demo
