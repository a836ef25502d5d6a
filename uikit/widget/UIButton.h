#pragma once
// The kit's button view: a background image, an icon and a title shown by
// type, fitted to the title's width or to the background's picture. The
// press itself (animation, sound, click) is the AnimateButton on the same
// object.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "uikit/view/UIView.h"

class UIImage;
class UIText;

namespace Vantor::Game {

class UIButton : public UIView {
    ENGINE_COMPONENT(UIButton)
public:
    enum class Type {
        IMAGE = 0,
        IMAGE_TEXT = 1,
        IMAGE_ICON = 2,
        IMAGE_SWITCH = 3,
        IMAGE_ICON_SWITCH = 4,
        TEXT = 5,
        Video_Text = 6,
    };
    static constexpr float kVideoIconRatio = 0.33f;

    engine::Ref<UIImage> imageBg, imageIcon;
    engine::Ref<UIText> textTitle;
    engine::Ref<engine::GameObject> nodeIcon, nodeText;
    bool isSwicthSelect = false;
    bool isFitImageSize = true;

    Type type() const { return type_; }
    void set_type(Type t);
    std::string keyTextValue() const;
    void set_keyText(const std::string& key);
    std::string text() const;
    void set_text(const std::string& s);
    void set_scale(float v);

    void ShowIconVideo(bool isShow);
    void UpdateSwitch(bool isSel);
    void SetClick(std::function<void()> call);

    void LayOut() override;
    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    Type type_ = Type::IMAGE;
};

}  // namespace Vantor::Game
