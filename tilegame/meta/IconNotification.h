#pragma once
// An attention badge: at a random moment it punches its scale, then pulses a
// few times, and the whole pattern repeats without end (the random values are
// drawn once per ShowAnimation).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

class IconNotification : public engine::Component {
    ENGINE_COMPONENT(IconNotification)
public:
    engine::Ref<engine::Image> iconNotify;  // its own image

    // Restarts the animation with new random times.
    void ShowAnimation();
    const engine::Sequence& sequence() const { return _sequence; }

    void Awake() override;
    void Start() override { ShowAnimation(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Sequence _sequence;
};
