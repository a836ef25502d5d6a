#include "uikit/popup/UIViewLoading.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "foundation/TextureCache.h"

ENGINE_REGISTER_COMPONENT(UIViewLoading);

void UIViewLoading::Awake() {
    UIView::Awake();
    frames.clear();
    for (int i = 0; i < kFrames; ++i) frames.push_back(kFramePrefix + std::to_string(i));
}

void UIViewLoading::Start() {
    UIView::Start();
    RunAction();
}

void UIViewLoading::RunAction() {
    running_ = true;
    time_ = 0;
    ShowFrame(0);
}

void UIViewLoading::Update() {
    if (!running_ || frames.empty()) return;
    time_ = std::fmod(time_ + engine::Time::deltaTime(), kDuration);
    int k = static_cast<int>(time_ / kDuration * static_cast<float>(frames.size()));
    if (k != frame_) ShowFrame(k);
}

void UIViewLoading::ShowFrame(int k) {
    if (k < 0 || k >= static_cast<int>(frames.size())) return;
    frame_ = k;
    if (engine::RawImage* img = imageLoading.get()) img->texture = TextureCache::main().Load(frames[k]);
}

void UIViewLoading::Show(bool isShow) {
    if (engine::RawImage* img = imageLoading.get()) img->gameObject()->SetActive(isShow);
}

void UIViewLoading::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("imageLoading", imageLoading);
}
