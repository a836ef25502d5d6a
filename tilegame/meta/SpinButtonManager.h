#pragma once
// The play scene's spin button (the video button): while the free spin is
// not due it shows the countdown to it; once due (also when the countdown
// reaches 0, and whenever a spin stores a new "spin_lastTime") the countdown
// hides and the icon wobbles. The button stays interactable either way: a
// paid spin is always possible. Its click is wired by the play screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}
class KTUIButton;
class CountDownTimeGroup;

class SpinButtonManager : public engine::Component {
    ENGINE_COMPONENT(SpinButtonManager)
public:
    engine::Ref<KTUIButton> buttonSpin;
    engine::Ref<engine::Image> icon;
    engine::Ref<CountDownTimeGroup> countDownTimeGroup;

    void ShowSpinButton();
    bool isWobbling() const { return sequence_SpinButton_.IsActive(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowAvailable();
    engine::Sequence sequence_SpinButton_;
    int listener_ = 0;
};
