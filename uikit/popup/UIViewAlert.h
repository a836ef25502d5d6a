#pragma once
// The alert box: a title, a message, a Yes button and an optional No button
// in a square box 0.8 x the popup's smaller side. A press closes the alert,
// then reports (alert, isYes) to `callback`.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "uikit/popup/UIViewPop.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

class UIViewAlert;
using OnUIViewAlertFinishedDelegate = std::function<void(UIViewAlert*, bool)>;

class UIViewAlert : public UIViewPop {
    ENGINE_COMPONENT(UIViewAlert)
public:
    static constexpr float kBoxScale = 0.8f;

    UIViewAlert();

    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::Image> imageBg, imageBoard;
    engine::Ref<engine::Text> textTitle, textMsg;
    engine::Ref<engine::Button> btnYes, btnNo;
    std::string keyName;
    OnUIViewAlertFinishedDelegate callback;

    void Start() override;
    void SetText(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no);
    void ShowBtnNo(bool isShow);
    void OnClickBtnYes();
    void OnClickBtnNo();
    void Remove() { Close(); }
    void Hide() { Close(); }
    void LayOut() override;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Answer(bool isYes);
    // Where the template puts the Yes button beside No; a lone Yes button
    // stands midway between the two places.
    std::optional<engine::Vec2> yesHome_;
};
