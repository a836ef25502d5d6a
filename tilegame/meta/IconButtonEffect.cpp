/*
 * Starts a looping glow each time a view completes its show animation. Awake adds the listener
 * that calls PlayEffect, and OnDestroy takes it off again.
 */
#include "tilegame/meta/IconButtonEffect.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(IconButtonEffect);

void IconButtonEffect::Awake() {
    if (KTUIView* v = view.get()) listener_ = v->ShowBehavior.onCallback_Completed.AddListener([this] { PlayEffect(); });
}

void IconButtonEffect::OnDestroy() {
    // The listener captures a raw this, so it must not outlive the component; an id of 0 means
    // none was added.
    if (KTUIView* v = view.get(); v && listener_) v->ShowBehavior.onCallback_Completed.RemoveListener(listener_);
    listener_ = 0;
}

void IconButtonEffect::PlayEffect() {
    GameObject* icon = iconEffect.get();
    if (!icon) return;
    sequence_.Kill();
    sequence_ = tween::NewSequence();
    // Five passes of 0.4 s fill the first 2 s, then both punches run for 1 s, so one cycle lasts 3
    // s.
    sequence_.Insert(0, tween::Scale(icon, 1.1f, 0.4f).SetEase(Ease::Linear).SetLoops(5, LoopType::Yoyo));
    sequence_.Insert(2, tween::PunchRotation(icon, {0, 0, 20}, 1, 6, 2).SetEase(Ease::OutQuart));
    sequence_.Insert(2, tween::PunchScale(icon, {0.1f, 0.1f, 0.1f}, 1, 2, 1).SetEase(Ease::OutQuart));
    sequence_.SetLoops(-1, LoopType::Yoyo).SetLink(this);
}

void IconButtonEffect::VisitFields(FieldVisitor& v) {
    v("view", view);
    v("iconEffect", iconEffect);
}
