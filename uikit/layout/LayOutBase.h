#pragma once
// The base of the kit's layout components: small components on UI elements
// (and on 2D sprite elements of the main world) that set one element's size
// or position from its parent, targets, fixed values or children in LayOut.
// Views run LayOut for their whole subtree on every layout pass, so every
// component gives the same result when run again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class SpriteRenderer;
class RectTransform;
}  // namespace engine

class LayOutBase : public engine::Component {
    ENGINE_COMPONENT(LayOutBase)
public:
    enum class DispLayVertical { TOP_TO_BOTTOM = 0, BOTTOM_TO_TOP = 1 };
    enum class DispLayHorizontal { LEFT_TO_RIGHT = 0, RIGHT_TO_LEFT = 1 };
    enum class Align {
        UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, CENTER = 4, UP_LEFT = 5, UP_RIGHT = 6, DOWN_LEFT = 7,
        DOWN_RIGHT = 8, Horizontal = 9, Vertical = 10, SAME_POSTION = 11, Ratio = 12
    };

    DispLayVertical dispLayVertical = DispLayVertical::TOP_TO_BOTTOM;
    DispLayHorizontal dispLayHorizontal = DispLayHorizontal::LEFT_TO_RIGHT;
    bool enableLayout = true;
    bool enableHide = false;
    bool enableLandscape = false;
    bool enableOffsetAdBanner = false;
    bool enableOffsetScreen = false;
    bool isOnlyForLandscape = false;
    bool isOnlyForPortrait = false;
    engine::Vec2 space{0, 0};
    engine::TextAnchor childAlignment = engine::TextAnchor::UpperLeft;
    Align align = Align::CENTER, alignX = Align::CENTER, alignY = Align::CENTER;

    virtual void LayOut() {}

    // Switched on, and not refused by the orientation.
    bool Enable() const;
    bool IsUseLandscape() const;
    int GetChildCount(bool includeHide) const;
    // On a 2D sprite element (measured in world units).
    bool IsSprite() const;
    static engine::SpriteRenderer* GetSpriteRenderer(engine::GameObject* obj);
    // Landscape when the screen is wider than high.
    static bool IsLandscape();

    // The reserved banner height in this element's units.
    float AdBannerHeight() const;
    // Canvas units to world units for sprite elements (unchanged otherwise).
    engine::Vec2 CanvasToElement(engine::Vec2 v) const;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    engine::RectTransform* rectTransform() const;
};
