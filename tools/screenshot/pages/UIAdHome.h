#pragma once
// The promo banner of a command-line job: the job's background and icon, its
// title at the job's place, size, font size and colour, in a window of the
// job's size. One second after it is first drawn the window is saved to the
// job's output file and the program ends.
#include "uikit/view/UIView.h"

class UIImage;
class UIText;

class UIAdHome : public UIView {
    ENGINE_COMPONENT(UIAdHome)
public:
    UIAdHome();
    engine::Ref<UIImage> imageBg, imageIcon;
    engine::Ref<UIText> textTitle;

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override {}
    void SaveScreen();
    void VisitFields(engine::FieldVisitor& v) override;
};
