#include "uikit/popup/UIViewLoading.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "uikit/anim/ActionImage.h"

ENGINE_REGISTER_COMPONENT(UIViewLoading);

// The action is made on the first frame: the raw image's object may wake
// after this view, and an action wakes with its loop flag cleared.
void UIViewLoading::Awake() { UIView::Awake(); }

ActionImage* UIViewLoading::EnsureAction() {
    if (ActionImage* a = acImage.get()) return a;
    engine::RawImage* img = imageLoading.get();
    if (!img) return nullptr;
    auto* a = img->gameObject()->AddComponent<ActionImage>();
    a->duration = kDuration;
    a->isLoop = true;
    for (int i = 0; i < kFrames; ++i) a->AddPic(kFramePrefix + std::to_string(i));
    acImage = a;
    return a;
}

void UIViewLoading::Start() {
    UIView::Start();
    RunAction();
}

void UIViewLoading::RunAction() {
    if (ActionImage* a = EnsureAction()) a->Run();
}

void UIViewLoading::Show(bool isShow) {
    if (engine::RawImage* img = imageLoading.get()) img->gameObject()->SetActive(isShow);
}

void UIViewLoading::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("imageBg", imageBg);
    v("imageLoading", imageLoading);
}
