#pragma once
// A picture with a caption, laid out by type: side by side, picture above
// the caption, picture only or caption only.
#include <string>

#include "engine/core/Object.h"
#include "uikit/view/UIView.h"

class UIImage;
class UIText;

class UIImageText : public UIView {
    ENGINE_COMPONENT(UIImageText)
public:
    enum class Type { NONE = 0, IMAGE_TEXT = 1, IMAGE_UP_TEXT_DOWN = 2, IMAGE_ONLY = 3, TEXT_ONLY = 4 };

    engine::Ref<UIImage> imageBg;
    engine::Ref<UIText> textTitle;

    Type type() const { return type_; }
    void set_type(Type t);
    void UpdateTitle(const std::string& title);
    void UpdateImageByKey(const std::string& key) override;

    void LayOut() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void FitImage(engine::Vec2 box);
    Type type_ = Type::NONE;
};
