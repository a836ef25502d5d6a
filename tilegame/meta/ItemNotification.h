#pragma once
// One toast: shows its text, then rises 300 units and fades out (from 0.1 s
// to 0.6 s after it was shown) and destroys itself. Toasts run on the kit's
// clock (KitClock) and each one on its own.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemNotification : public engine::Component {
    ENGINE_COMPONENT(ItemNotification)
public:
    static constexpr float kStart = 0.1f;     // seconds before it rises and fades
    static constexpr float kDuration = 0.5f;  // seconds it rises and fades
    static constexpr float kRise = 300;       // canvas units it rises

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> txtContent;

    void ShowNotification(const std::string& content);
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Sequence sequence_;
};
