#pragma once
// Fits its own rectangle (Panel) to the screen's safe area: its anchors become
// the safe area's corners as fractions of the screen, each time the safe area
// changes (checked when it wakes and every frame).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class SafeArea : public engine::Component {
    ENGINE_COMPONENT(SafeArea)
public:
    engine::Ref<engine::RectTransform> Panel;
    engine::Rect LastSafeArea{0, 0, 0, 0};

    void Awake() override;
    void Update() override { Refresh(); }
    void Refresh();
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ApplySafeArea(engine::Rect r);
};
