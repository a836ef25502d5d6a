/*
 * Shows one message and then removes its whole game object. ShowNotification sets the text and
 * builds a sequence in which the fades and the rise start together; completion triggers the
 * destroy. A missing image or text drops only its own fade.
 */
#include "tilegame/meta/ItemNotification.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "tilegame/meta/KitClock.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(ItemNotification);

void ItemNotification::ShowNotification(const std::string& content) {
    if (Text* t = txtContent.get()) t->text = content;
    sequence_.Kill();
    sequence_ = tween::NewSequence();
    if (Image* b = bg.get()) sequence_.Insert(kStart, tween::Fade(b, 0, kDuration).SetEase(Ease::InExpo));
    // The rise is relative to where the toast was placed: from y = 100 it ends at 400.
    sequence_.Insert(kStart, tween::AnchorPosY(RectTransform::Of(gameObject()), kRise, kDuration)
                                 .SetRelative()
                                 .SetEase(Ease::OutQuad));
    if (Text* t = txtContent.get()) sequence_.Insert(kStart, tween::Fade(t, 0, kDuration).SetEase(Ease::InExpo));
    // The completion callback holds a Ref and tests it, as the object may already be gone.
    Ref<GameObject> self = gameObject();
    sequence_.SetLink(this).SetUpdate(KitClock::realTime()).OnComplete([self] {
        if (GameObject* go = self.get()) Engine::Get().Destroy(go);
    });
}

void ItemNotification::VisitFields(FieldVisitor& v) {
    v("bg", bg);
    v("txtContent", txtContent);
}
