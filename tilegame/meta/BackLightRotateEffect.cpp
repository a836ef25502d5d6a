/*
 * Spins a light behind a view once the view has finished showing. Awake hooks PlayEffect to the
 * view's completed event and OnDestroy unhooks it.
 */
#include "tilegame/meta/BackLightRotateEffect.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(BackLightRotateEffect);

void BackLightRotateEffect::Awake() {
    if (KTUIView* v = view.get()) listener_ = v->ShowBehavior.onCallback_Completed.AddListener([this] { PlayEffect(); });
}

void BackLightRotateEffect::OnDestroy() {
    // The listener holds `this`, so it must not outlive the component.
    if (KTUIView* v = view.get(); v && listener_) v->ShowBehavior.onCallback_Completed.RemoveListener(listener_);
    listener_ = 0;
}

void BackLightRotateEffect::PlayEffect() {
    GameObject* light = objBackLight.get();
    if (!light) return;
    // The view can be shown again; without this a second endless turn would run on the same light.
    turn_.Kill();
    // Each loop adds 90 degrees to where the last one ended, at even speed, so a full turn takes
    // four seconds.
    turn_ = tween::LocalRotateZ(light, 90, 1, RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Incremental)
                .SetLink(this);
}

void BackLightRotateEffect::VisitFields(FieldVisitor& v) {
    v("view", view);
    v("objBackLight", objBackLight);
}
