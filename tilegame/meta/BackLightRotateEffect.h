#pragma once
// A back light: once `view` has been shown, `objBackLight` turns 90 degrees a
// second about z without end, each turn going on from the last.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "tilegame/meta/KTUIView.h"

class BackLightRotateEffect : public engine::Component {
    ENGINE_COMPONENT(BackLightRotateEffect)
public:
    engine::Ref<KTUIView> view;
    engine::Ref<engine::GameObject> objBackLight;

    // Starts (or restarts) the turning.
    void PlayEffect();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Tween turn_;
    int listener_ = 0;
};
