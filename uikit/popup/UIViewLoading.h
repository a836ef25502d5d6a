#pragma once
// The kit's loading indicator: a frame animation on the raw image of the 68
// pictures "UI/UIKit/UIViewLoading/loading_animate0" .. "67", once round
// every 3 s, looping.
#include "engine/core/Object.h"
#include "uikit/view/UIView.h"

namespace engine {
class Image;
class RawImage;
class Texture;
}  // namespace engine

class ActionImage;

class UIViewLoading : public UIView {
    ENGINE_COMPONENT(UIViewLoading)
public:
    static constexpr int kFrames = 68;
    static constexpr float kDuration = 3.0f;
    static constexpr const char* kFramePrefix = "UI/UIKit/UIViewLoading/loading_animate";

    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::RawImage> imageLoading;
    engine::Ref<ActionImage> acImage;

    void Awake() override;
    void Start() override;
    void Update() override {}
    void RunAction();
    void Show(bool isShow);
    void OnActionFinish(engine::GameObject* obj) {}
    void VisitFields(engine::FieldVisitor& v) override;

private:
    ActionImage* EnsureAction();
};
