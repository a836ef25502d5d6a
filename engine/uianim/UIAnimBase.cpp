/*
 * Keeps a snapshot of the element's position, rotation, scale and alpha and writes it back one
 * property at a time or all together. Position goes through the RectTransform, rotation and scale
 * through the GameObject, and alpha through a CanvasGroup. The resets use whatever was recorded
 * last, so recording in the middle of an animation makes the values of that moment the new start.
 */
#include "engine/uianim/UIAnimBase.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine::uianim {

ENGINE_REGISTER_COMPONENT(UIAnimBase);

RectTransform* UIAnimBase::rectTransform() const { return RectTransform::Of(gameObject()); }

float UIAnimBase::AlphaOf(GameObject* go) {
    CanvasGroup* g = GroupOf(go, false);
    return g ? g->alpha : 1.0f;
}

CanvasGroup* UIAnimBase::GroupOf(GameObject* go, bool create) {
    if (!go) return nullptr;
    if (auto* g = go->GetComponent<CanvasGroup>()) return g;
    // A group is added only to a live object, so callers must expect null even with `create` set.
    return create && go->alive() ? go->AddComponent<CanvasGroup>() : nullptr;
}

void UIAnimBase::RecordStartValues() {
    GameObject* go = gameObject();
    start_.position = rectTransform()->anchoredPosition3D();
    start_.rotation = go->localEulerAngles();
    start_.scale = go->localScale();
    // Reads the alpha without adding a group, so recording leaves the object's components as they
    // are.
    start_.alpha = AlphaOf(go);
}

void UIAnimBase::ResetPosition() { rectTransform()->set_anchoredPosition3D(start_.position); }
void UIAnimBase::ResetRotation() { gameObject()->set_localEulerAngles(start_.rotation); }
void UIAnimBase::ResetScale() { gameObject()->set_localScale(start_.scale); }
void UIAnimBase::ResetAlpha() {
    // Without a group the alpha is 1 already unless a fade made one.
    if (CanvasGroup* g = GroupOf(gameObject(), false)) g->alpha = start_.alpha;
}
void UIAnimBase::ResetAll() {
    ResetPosition();
    ResetRotation();
    ResetScale();
    ResetAlpha();
}

void UIAnimBase::VisitFields(FieldVisitor& v) {
    // Written for dumps; recorded again on wake, so templates need not set them.
    v("startPosition", start_.position);
    v("startRotation", start_.rotation);
    v("startScale", start_.scale);
    v("startAlpha", start_.alpha);
}

}  // namespace engine::uianim
