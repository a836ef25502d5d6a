#pragma once
// A bar with a fill and a knob: percent 0..100 sets the fill's width ratio
// and places the knob; dragging over the bar sets percent from the pointer.
// Pointer, bar and knob are measured in one unit (the bar's own space), so
// the knob stays inside the bar at any canvas scale.
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "uikit/view/UIView.h"

class UIImage;
class UITouchEvent;

class UIProgress : public UIView {
    ENGINE_COMPONENT(UIProgress)
public:
    enum class Type { SLIDER = 0, NO_SLIDER = 1 };
    using OnUIProgressDelegate = std::function<void(UIProgress*)>;

    engine::Ref<UIImage> imageBg, imageFt, imageSlider;
    OnUIProgressDelegate callBackProgress;

    float percent() const { return percent_; }
    void set_percent(float p);
    Type type() const { return type_; }
    void set_type(Type t);
    // The percent a pointer at screen x gives, not clamped.
    float PercentAtScreenX(float x) const;

    void OnTouchEvent(UITouchEvent* ev, engine::PointerEventData& e, int status);

    void LayOut() override;
    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float percent_ = 0;
    Type type_ = Type::SLIDER;
};
