/*
 * Switches the spin button between a countdown and a wobbling icon. ShowSpinButton makes that
 * choice from the stored time of the last spin, and it runs at start, when the countdown reports
 * back and when the stored time changes. Both states share one sequence, which is killed before
 * either is set up.
 */
#include "tilegame/meta/SpinButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "tilegame/meta/CountDownTimeGroup.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(SpinButtonManager);

void SpinButtonManager::Awake() {
    if (!buttonSpin) buttonSpin = gameObject()->GetComponent<KTUIButton>();
}

void SpinButtonManager::Start() {
    engine::Ref<SpinButtonManager> self = this;
    auto show = [self] {
        if (SpinButtonManager* p = self.get()) p->ShowSpinButton();
    };
    if (CountDownTimeGroup* c = countDownTimeGroup.get()) c->InitCallBack([show](COUNTDOWN_TIME_TYPE) { show(); });
    // The id is kept so that OnDestroy can take the listener off again; 0 means that none is
    // registered.
    listener_ = ConfigTile::OnChangeSpin_LastTime.Add(show, this);
    ShowSpinButton();
}

void SpinButtonManager::OnDestroy() {
    sequence_SpinButton_.Kill();
    if (listener_) ConfigTile::OnChangeSpin_LastTime.Remove(listener_);
    listener_ = 0;
}

void SpinButtonManager::ShowSpinButton() {
    if (engine::Image* img = icon.get()) img->color = engine::Color::White();
    CountDownTimeGroup* c = countDownTimeGroup.get();
    if (c) c->gameObject()->SetActive(false);
    if (KTUIButton* b = buttonSpin.get()) b->SetInteractable(true);
    // With a last spin at 1000 and a TIME_SPIN of 86400, the spin is due at 87400. At 87000 the
    // countdown starts from 400; at exactly 87400 nothing is left to count and the icon wobbles.
    const int64_t due = ConfigTile::GetSpinLastTime() + ConfigTile::TIME_SPIN;
    const int64_t now = ConfigTile::GetTimeStamp();
    if (due > now) {
        sequence_SpinButton_.Kill();
        if (engine::Image* img = icon.get()) {
            // A wobble stopped halfway can leave the icon scaled or turned, so both are put back
            // to rest after the tweens are killed.
            engine::tween::Kill(img->gameObject());
            img->gameObject()->set_localScale({1, 1, 1});
            img->gameObject()->set_localEulerAngles({0, 0, 0});
        }
        if (c) {
            c->gameObject()->SetActive(true);
            c->InitCountDownTimeGroup(static_cast<float>(due - now));
            c->StartCountDownTime();
        }
    } else {
        ShowAvailable();
    }
}

void SpinButtonManager::ShowAvailable() {
    // Every refresh can come through here, so the old sequence goes first; otherwise two endless
    // wobbles would work on the same icon.
    sequence_SpinButton_.Kill();
    engine::Image* img = icon.get();
    if (!img) return;
    engine::GameObject* go = img->gameObject();
    auto dur = [] { return engine::Random::Range(1.0f, 2.0f); };
    sequence_SpinButton_ = engine::tween::NewSequence().SetLink(this);
    sequence_SpinButton_.Insert(0, engine::tween::PunchPosition(go, {5, 5, 0.1f}, dur(), 5, 1).SetEase(engine::Ease::InBounce));
    sequence_SpinButton_.Insert(0, engine::tween::PunchRotation(go, {0, 0, 10}, dur(), 5, 1).SetEase(engine::Ease::InOutBack));
    sequence_SpinButton_.Insert(0, engine::tween::PunchScale(go, {0.1f, 0.1f, 0.1f}, dur(), 5, 1).SetEase(engine::Ease::InBounce));
    // The punches start at 0 and last at most 2 seconds, so this scaling begins once the scale
    // punch is over. The integer range excludes its upper end, which gives 2 or 3 loops.
    sequence_SpinButton_.Insert(2, engine::tween::Scale(go, 1.1f, engine::Random::Range(0.5f, 1.0f))
                                       .SetEase(engine::Ease::Linear)
                                       .SetLoops(engine::Random::Range(2, 4), engine::LoopType::Yoyo));
    sequence_SpinButton_.SetLoops(-1, engine::LoopType::Yoyo);
}

void SpinButtonManager::VisitFields(engine::FieldVisitor& v) {
    v("buttonSpin", buttonSpin);
    v("icon", icon);
    v("countDownTimeGroup", countDownTimeGroup);
}
