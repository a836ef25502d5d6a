#pragma once
// Base of animated UI elements: records its rectangle's start values when it
// wakes (anchored position, local Euler angles, local scale, alpha) and puts
// any of them back. Animations of the kit are measured from these values.
// The alpha is that of the object's CanvasGroup (1 without one); a fade adds
// the group when it is missing.
//
//   class MyView : public uianim::UIAnimBase {
//       void Awake() override { UIAnimBase::Awake(); /* own wake-up */ }
//   };
//   view->ResetAll();
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::uianim {

struct StartValues {
    Vec3 position{};  // anchored position with z
    Vec3 rotation{};  // local Euler angles, degrees
    Vec3 scale{1, 1, 1};
    float alpha = 1;
};

class UIAnimBase : public Component {
    ENGINE_COMPONENT(UIAnimBase)
public:
    // Records the start values (again: after a layout change, for example).
    void RecordStartValues();
    const StartValues& startValues() const { return start_; }

    void ResetPosition();
    void ResetRotation();
    void ResetScale();
    void ResetAlpha();
    void ResetAll();

    // The element's rectangle (made when missing).
    RectTransform* rectTransform() const;

    // Derived components call these steps from their own.
    void Awake() override { RecordStartValues(); }

    void VisitFields(FieldVisitor& v) override;

    // The alpha of an object as the kit fades it, and its group (made when
    // `create` and missing).
    static float AlphaOf(GameObject* go);
    static CanvasGroup* GroupOf(GameObject* go, bool create);

private:
    StartValues start_;
};

}  // namespace engine::uianim
