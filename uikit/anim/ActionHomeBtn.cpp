/*
 * Slides a button in from below the canvas and then keeps it bobbing around ptNormal. RunAction
 * places the object and starts the slide, and the slide's completion starts RunActionUpDown. Set
 * ptNormal before calling RunAction, since both movements aim at it.
 */
#include "uikit/anim/ActionHomeBtn.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "uikit/widget/WidgetRect.h"

ENGINE_REGISTER_COMPONENT(ActionHomeBtn);

namespace tween = engine::tween;

void ActionHomeBtn::Awake() {
    // Replaces any earlier value, so a different time has to be set after waking.
    timeAction = 0.3f;
    isActionFinish = false;
}

void ActionHomeBtn::RunAction() {
    engine::GameObject* go = gameObject();
    auto* rt = engine::RectTransform::Of(go);
    float h = rt->size().y;
    float canvasH = WidgetRect::CanvasSize(go).y;
    // For a canvas 1000 high and a button 100 high this is y = -600; with centred anchors and
    // pivot, the button's top then lies 50 below the canvas edge.
    rt->set_anchoredPosition({0, -canvasH / 2 - h});
    tween::Kill(go);
    tween::LocalMove(go, {ptNormal.x, ptNormal.y, 0}, timeAction).OnComplete([this] {
        RunActionUpDown();
        isActionFinish = true;
    });
}

void ActionHomeBtn::RunActionUpDown() {
    engine::GameObject* go = gameObject();
    // A height of 100 and a timeAction of 0.3 give a swing of 10 and legs of 1.2 seconds, so one
    // round of four legs takes 4.8 seconds. The round ends at ptNormal, where the next begins, so
    // the loop does not jump.
    float d = engine::RectTransform::Of(go)->size().y / 10;
    float t = 4 * timeAction;
    float z = go->localPosition().z;
    tween::NewSequence()
        .AppendInterval(0)
        .Append(tween::LocalMove(go, {ptNormal.x, ptNormal.y + d, z}, t))
        .Append(tween::LocalMove(go, {ptNormal.x, ptNormal.y, z}, t))
        .Append(tween::LocalMove(go, {ptNormal.x, ptNormal.y - d, z}, t))
        .Append(tween::LocalMove(go, {ptNormal.x, ptNormal.y, z}, t))
        .SetLoops(-1)
        .SetLink(go);
}

void ActionHomeBtn::VisitFields(engine::FieldVisitor& v) {
    v("ptNormal", ptNormal);
    v("timeAction", timeAction);
    v("isActionFinish", isActionFinish);
}
