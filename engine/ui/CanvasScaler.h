#pragma once
// Scales a root canvas with the screen. With ScaleWithScreenSize and
// MatchWidthOrHeight the scale factor is
//   (screenWidth / refWidth)^(1 - match) * (screenHeight / refHeight)^match
// and the canvas is screen / scale canvas units in size. Changing a setting
// resizes the canvas at once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void set_uiScaleMode(ScaleMode m);
    Vec2 referenceResolution() const { return reference_; }
    void set_referenceResolution(Vec2 r);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void set_screenMatchMode(ScreenMatchMode m);
    float matchWidthOrHeight() const { return match_; }
    void set_matchWidthOrHeight(float m);
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return constantScale_; }
    void set_scaleFactor(float s);
    float referencePixelsPerUnit = 100;

    // The factor for a screen of w x h pixels.
    float ComputeScale(float w, float h) const;

    void VisitFields(FieldVisitor& v) override;

private:
    void Changed();
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Vec2 reference_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float constantScale_ = 1;
};

}  // namespace engine
