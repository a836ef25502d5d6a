#pragma once
// The consent page: the privacy policy in a scrolling text, Agree and
// Disagree, the policy button and, in QQ builds, the user-agreement button.
// At start-up Agree stores the consent and starts the launch chain, Disagree
// quits; opened from the settings list either only closes the page.
#include <string>

#include "uikit/view/UIView.h"

class UIImage;
class UIText;
namespace Vantor::Game {
class UIButton;
}

class UIPrivacy : public UIView {
    ENGINE_COMPONENT(UIPrivacy)
public:
    static constexpr const char* kPrivacyDir = "ConfigDataCommon/Privacy/";
    static constexpr float kContentScale = 0.8f;

    UIPrivacy();

    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UIImage> imageBoard;
    engine::Ref<UIText> textView, textTitle;
    engine::Ref<Vantor::Game::UIButton> btnYes, btnNo, btnPrivacy, btnUserAgreement;

    // The packaged text of that file name under ConfigDataCommon/Privacy/,
    // every "_sample_" replaced by the displayed app name ("" when missing).
    static std::string ReadPrivacyText(const std::string& name, bool replaceAppName);
    static std::string ParsePrivacy();
    static std::string ParseUserAgreement();

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void OnClickBtnYes();
    void OnClickBtnNo();
    void OnClickBtnPrivacy();
    void OnClickBtnUserAgreement();

    void VisitFields(engine::FieldVisitor& v) override;

    // Sets the text of a scrolling text widget and fits its content's height
    // to the wrapped text, back at the top.
    static void SetScrollText(UIText* textView, const std::string& text);
    // The size of `objContent`: kContentScale of the view's frame.
    static void FitContent(UIView& view, engine::GameObject* objContent);
};
