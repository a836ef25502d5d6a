/*
 * Runs an endless badge animation on its own object. ShowAnimation kills the old sequence before
 * building the next, so two never drive the same scale.
 */
#include "tilegame/meta/IconNotification.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(IconNotification);

void IconNotification::Awake() { iconNotify = gameObject()->GetComponent<Image>(); }

void IconNotification::ShowAnimation() {
    _sequence.Kill();
    GameObject* go = gameObject();
    // With t = 0.5, d = 1.2 and 4 pulses, the punch runs from 0.5 to 1.7 s and the pulses from 1.7
    // to 2.5 s.
    const float t = Random::Range(0.2f, 2.0f);
    const float d = Random::Range(1.0f, 1.5f);
    const int pulses = Random::Range(3, 6);
    _sequence = tween::NewSequence();
    _sequence.Insert(t, tween::PunchScale(go, {0.2f, 0.2f, 0.2f}, d, 10, 2).SetRelative());
    _sequence.Insert(t + d, tween::Scale(go, Vec3{0.2f, 0.2f, 0.2f}, 0.2f)
                                .SetRelative()
                                .SetEase(Ease::Linear)
                                .SetLoops(pulses, LoopType::Yoyo));
    // The wait t lies inside the sequence, so it comes back before each repeat.
    _sequence.SetLoops(-1, LoopType::Restart).SetLink(this);
}

void IconNotification::VisitFields(FieldVisitor& v) { v("iconNotify", iconNotify); }
