#pragma once
// A button's glow: once `view` has been shown, `iconEffect` pulses and now and
// then wobbles, back and forth without end.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "tilegame/meta/KTUIView.h"

class IconButtonEffect : public engine::Component {
    ENGINE_COMPONENT(IconButtonEffect)
public:
    engine::Ref<KTUIView> view;
    engine::Ref<engine::GameObject> iconEffect;

    // Starts (or restarts) the glow.
    void PlayEffect();
    const engine::Sequence& sequence() const { return sequence_; }

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Sequence sequence_;
    int listener_ = 0;
};
