#pragma once
// The popup form of consent: the data-use guide with Agree, Disagree and a
// button that opens the privacy policy. Nothing in the app opens it yet.
#include "uikit/popup/UIViewPop.h"

class UIImage;
class UIText;
namespace Vantor::Game {
class UIButton;
}

class UIPrivacyDataGuide : public UIViewPop {
    ENGINE_COMPONENT(UIPrivacyDataGuide)
public:
    static constexpr const char* KEY_DISABLE_UIPrivacyDataGuide = "KEY_DISABLE_UIPrivacyDataGuide";

    UIPrivacyDataGuide();

    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UIImage> imageBoard;
    engine::Ref<UIText> textView, textTitle;
    engine::Ref<Vantor::Game::UIButton> btnYes, btnNo;

    static std::string ParsePrivacy();

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void OnClickBtnYes();
    void OnClickBtnNo();
    void OnClickBtnPrivacy();
    // Opens the privacy policy page through the popup stack.
    static void ShowPrivacy();

    void VisitFields(engine::FieldVisitor& v) override;
};
