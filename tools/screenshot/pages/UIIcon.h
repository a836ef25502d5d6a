#pragma once
// The app icon of a command-line job: the job's background, the HD badge
// when the job asks for it, in a window of the job's size. One second after
// it is first drawn the window is saved to the job's output file and the
// program ends.
#include "uikit/view/UIView.h"

class UIImage;

class UIIcon : public UIView {
    ENGINE_COMPONENT(UIIcon)
public:
    UIIcon();
    engine::Ref<UIImage> imageBg, imageHD, imageBoard;

    void Awake() override;
    void Start() override;
    void SaveScreen();
    void VisitFields(engine::FieldVisitor& v) override;
};
