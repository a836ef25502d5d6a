#pragma once
// Sets an element's size from its content, parent, targets, children or fixed
// values, per axis (typeX for the width, typeY for the height), less margins
// and, when asked, the reserved ad-banner height. Margins and the banner are
// taken off only on axes this pass computes, so a repeated pass gives the
// same size.
#include "uikit/layout/LayOutBase.h"

class LayOutSize : public LayOutBase {
    ENGINE_COMPONENT(LayOutSize)
public:
    enum class SideType { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
    enum class Type {
        CONTENT = 0, PARENT = 1, TARGET = 2, PARENT_MIN = 3, PARENT_MAX = 4, WIDTH = 5, HEIGHT = 6,
        MATCH_CONTENT = 7, MATCH_PARENT = 8, MATCH_TARGET = 9, MATCH_PARENT_MIN = 10, MATCH_PARENT_MAX = 11,
        MATCH_WIDTH = 12, MATCH_HEIGHT = 13, BETWEEN_SIDE_TARGET = 14, BETWEEN_TWO_TARGET = 15, MATCH_VALUE = 16,
        MATCH_VALUE_Canvas = 17, Texture = 18, ChildAll = 19, Value = 20, Value_Canvas = 21
    };
    enum class TypeWidthHeightScale { NONE = 0, MIN = 1, MAX = 2 };

    float ratioW = 1, ratioH = 1;
    engine::Ref<engine::GameObject> target, target2;
    float widthH = 1, heightH = 1;
    SideType sideType = SideType::LEFT;
    float width_ = 1, height_ = 1;
    engine::Vec2 offsetMin_{0, 0}, offsetMax_{0, 0};
    Type typeX = Type::CONTENT, typeY = Type::CONTENT;
    TypeWidthHeightScale typeWidthHeightScale = TypeWidthHeightScale::NONE;

    // The landscape values while IsUseLandscape, else the values.
    float width() const { return IsUseLandscape() ? widthH : width_; }
    float height() const { return IsUseLandscape() ? heightH : height_; }
    void set_width(float w);
    void set_height(float h);
    // The margins, in world units for sprite elements.
    engine::Vec2 offsetMin() const { return CanvasToElement(offsetMin_); }
    engine::Vec2 offsetMax() const { return CanvasToElement(offsetMax_); }
    void set_offsetMin(engine::Vec2 v) { offsetMin_ = v; LayOut(); }
    void set_offsetMax(engine::Vec2 v) { offsetMax_ = v; LayOut(); }
    void set_typeX(Type t) { typeX = t; LayOut(); }
    void set_typeY(Type t) { typeY = t; LayOut(); }
    void set_typeWidthHeightScale(TypeWidthHeightScale t) { typeWidthHeightScale = t; LayOut(); }

    void Awake() override { LayOut(); }
    void Start() override { LayOut(); }
    void LayOut() override;
    void UpdateSize();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // One axis: the size, and whether the type computed it (false: kept).
    float AxisSize(Type type, bool isHeight, float current, engine::Vec2 parent, bool& computed) const;
};

// Landscape only, with the landscape values.
class LayOutSizeH : public LayOutSize {
    ENGINE_COMPONENT(LayOutSizeH)
public:
    void Awake() override {
        isOnlyForLandscape = true;
        enableLandscape = true;
        LayOut();
    }
};

// Portrait only.
class LayOutSizeV : public LayOutSize {
    ENGINE_COMPONENT(LayOutSizeV)
public:
    void Awake() override {
        isOnlyForPortrait = true;
        LayOut();
    }
};
