/*
 * Grows its object from nothing to full size on enable when scaleOnEnable is set, and on Disable
 * shrinks it before switching it off.
 */
#include "tilegame/play/prototype/ScaleTransision.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"

namespace proto {

ENGINE_REGISTER_COMPONENT(ScaleTransision);

void ScaleTransision::OnEnable() {
    if (!scaleOnEnable) return;
    engine::GameObject* go = gameObject();
    engine::tween::Kill(go);
    go->set_localScale({0, 0, 0});
    engine::tween::Scale(go, 1.0f, kDuration).SetEase(engine::Ease::OutBack);
}

void ScaleTransision::Disable() {
    engine::GameObject* go = gameObject();
    engine::tween::Kill(go);
    go->set_localScale({1, 1, 1});
    // The callback holds a Ref instead of the raw pointer, because the object may be destroyed
    // before the shrink ends.
    engine::Ref<engine::GameObject> ref(go);
    engine::tween::Scale(go, 0.0f, kDuration).SetEase(engine::Ease::InBack).OnComplete([ref] {
        if (auto* o = ref.get()) o->SetActive(false);
    });
}

void ScaleTransision::VisitFields(engine::FieldVisitor& v) { v("scaleOnEnable", scaleOnEnable); }

}  // namespace proto
