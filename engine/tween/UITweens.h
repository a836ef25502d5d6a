#pragma once
// Tween shortcuts on canvas UI components. Each tween's target is the
// component it animates: it dies with it (and with its object), never touches
// it once destroyed, and tween::Kill(component) stops it. A null or destroyed
// component gives an inactive tween and an error line.
//
//   tween::AnchorPos(panel->rectTransform(), {0, -40}, 0.3f).SetEase(Ease::OutBack);
//   tween::FillAmount(timerImage, 0, 5.0f).SetEase(Ease::Linear);
//   tween::Fade(lockGroup, 0, 0.2f);                    // a CanvasGroup
//   tween::ColorTo(label, Color::Bytes(255, 200, 0), 0.5f);  // any Image, Text or RawImage
//   tween::SliderValue(slider, 1, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::tween {

// The anchored position of a rectangle, both axes, one axis, or with z.
Tween AnchorPos(RectTransform* rect, Vec2 to, float duration);
Tween AnchorPosX(RectTransform* rect, float to, float duration);
Tween AnchorPosY(RectTransform* rect, float to, float duration);
Tween AnchorPos3D(RectTransform* rect, Vec3 to, float duration);

// The fill amount (0..1) of a filled image.
Tween FillAmount(Image* image, float to, float duration);

// The whole colour, or only the alpha, of an Image, Text or RawImage.
Tween ColorTo(Graphic* graphic, Color to, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
// The alpha of a canvas group (and so of its whole subtree).
Tween Fade(CanvasGroup* group, float alpha, float duration);

// The value of a slider; every change notifies its onValueChanged listeners.
Tween SliderValue(Slider* slider, float to, float duration);

}  // namespace engine::tween
