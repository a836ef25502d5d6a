#pragma once
// The kit's loading indicator: 68 frames "UI/UIKit/UIViewLoading/loading_animate0"
// .. "67" shown in turn on the raw image, once round every 3 s, looping.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "uikit/view/UIView.h"

namespace engine {
class Image;
class RawImage;
class Texture;
}  // namespace engine

class UIViewLoading : public UIView {
    ENGINE_COMPONENT(UIViewLoading)
public:
    static constexpr int kFrames = 68;
    static constexpr float kDuration = 3.0f;
    static constexpr const char* kFramePrefix = "UI/UIKit/UIViewLoading/loading_animate";

    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::RawImage> imageLoading;
    std::vector<std::string> frames;  // resource paths, in play order

    void Awake() override;
    void Start() override;
    void Update() override;
    void RunAction();
    void Show(bool isShow);
    void OnActionFinish(engine::GameObject* obj) {}
    // The frame on show (-1 before the first).
    int frameIndex() const { return frame_; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowFrame(int k);
    bool running_ = false;
    float time_ = 0;
    int frame_ = -1;
};
