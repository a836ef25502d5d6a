#pragma once
// The framework's win popup (nothing in this app opens it): a trophy, three
// stars, a title, Restart (back to the place's first level) and Next. Its
// panel takes 0.8 of the canvas in portrait, 0.7 in landscape.
#include "engine/core/Object.h"
#include "uikit/popup/UIViewPop.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIGameWin : public UIViewPop {
    ENGINE_COMPONENT(UIGameWin)
public:
    static constexpr float kPanelScalePortrait = 0.8f;
    static constexpr float kPanelScaleLandscape = 0.7f;

    UIGameWin();

    engine::Ref<engine::Image> imageBg, imageLogo, imageItem0, imageItem1, imageItem2;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Button> btnRestart;

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void OnClickBtnRestart();
    void OnClickBtnNext();

    // Back to the current place's first level with its finished progress
    // cleared, then the game view shows it.
    static void RestartPlace();
    // Sizes the panel of a game popup for the canvas the popup fills.
    static void FitPanel(UIView& pop, engine::GameObject* panel);
};
