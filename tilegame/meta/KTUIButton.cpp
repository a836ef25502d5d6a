/*
 * Turns pointer clicks into a start event, an animation and a delayed completed event.
 * OnPointerClick filters the click, takes the holds and then starts the animation and the
 * CompletedAfter wait, all using the same duration. The engine Button's interactable flag can be
 * off for two reasons, a caller's SetInteractable(false) or a click's short hold, and
 * selfDisableWait_ tells them apart. UpdateLook greys the button only for the first, and OnDisable
 * undoes only the second.
 */
#include "tilegame/meta/KTUIButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/uianim/UIAnimSettings.h"
#include "engine/uianim/UIAnimator.h"
#include "tilegame/meta/KitSound.h"
#include "tilegame/meta/SettingKTUIButton.h"

using namespace engine;
using namespace engine::uianim;

ENGINE_REGISTER_COMPONENT(KTUIButton);

// Finds the engine Button on first use and caches it in m_button. The result is null once this
// component or its object is gone, so callers check it.
Button* KTUIButton::button() {
    if (Button* b = m_button.get()) return b;
    if (!alive() || !gameObject()) return nullptr;
    Button* b = gameObject()->GetComponent<Button>();
    if (!b) {
        Log::Warning("KTUIButton " + gameObject()->name() + ": no Button on the object, one is added");
        b = gameObject()->AddComponent<Button>();
    }
    m_button = b;
    return b;
}

bool KTUIButton::Interactable() {
    Button* b = button();
    return b && b->interactable;
}

void KTUIButton::SetInteractable(bool on) {
    Button* b = button();
    if (!b) return;
    // The caller's choice outlasts a click's short hold: the hold's end does
    // not switch the button back on.
    if (!on && selfDisableWait_) {
        // The wait is dropped before UpdateLook runs, which would otherwise take the button for
        // merely held and leave it ungreyed.
        StopRoutine(selfDisableWait_);
        selfDisableWait_.reset();
    }
    b->interactable = on;
    UpdateLook();
}

bool KTUIButton::looksDisabled() const { return greyed_; }

std::shared_ptr<Sprite> KTUIButton::GreyArtFor(const std::shared_ptr<Sprite>& own) {
    // The kit's button faces and their grey twins, by the face's path.
    static const std::pair<const char*, const char*> kGreyTwins[] = {
        {"UI/RoundButton", "UI/RoundButtonGrey"},
        {"UI/Button", "UI/ButtonGrey"},
    };
    if (!own) return nullptr;
    // rfind with position 0 is a starts-with test, so a path such as UI/ButtonBlue gets
    // UI/ButtonGrey. UI/RoundButton does not begin with UI/Button, so the two rows cannot both
    // match.
    for (const auto& [prefix, grey] : kGreyTwins)
        if (own->resourcePath.rfind(prefix, 0) == 0) return Resources::Load<Sprite>(grey);
    return nullptr;
}

void KTUIButton::UpdateLook() {
    // Reads the cached pointer instead of calling button(), so drawing the look never adds a
    // Button.
    Button* b = m_button.get();
    const bool grey = b && !b->interactable && !selfDisableWait_;
    // Only a change goes further. A second pass while greyed would save the grey picture as the
    // button's own and lose the real one.
    if (grey == greyed_) return;
    Image* img = gameObject()->GetComponent<Image>();
    if (!img) return;
    // Set only once an Image is found, so without one the state stays unrecorded and a later call
    // tries again.
    greyed_ = grey;
    if (grey) {
        ownSprite_ = img->sprite;
        ownColor_ = img->color;
        greySprite_ = disabledSprite ? disabledSprite : GreyArtFor(img->sprite);
        if (greySprite_) {
            img->sprite = greySprite_;
        } else {
            // The tint multiplies the button's own colour and leaves alpha alone, so a fade in
            // progress is not disturbed.
            img->color.r *= kDisabledTint.r;
            img->color.g *= kDisabledTint.g;
            img->color.b *= kDisabledTint.b;
        }
        return;
    }
    // Back to the button's own look, leaving what was changed meanwhile
    // (another picture, a fading alpha) as it is.
    if (greySprite_) {
        if (img->sprite == greySprite_) img->sprite = ownSprite_;
    } else {
        img->color = {ownColor_.r, ownColor_.g, ownColor_.b, img->color.a};
    }
    ownSprite_.reset();
    greySprite_.reset();
}

void KTUIButton::Start() {
    soundListener_ = OnPointerClickCallBack_Start.AddListener([] { kitsound::Click(); });
}

void KTUIButton::OnPointerClick(PointerEventData&) {
    if (!UseOnPointerClick || !SettingKTUIButton::isClickAvaiable()) return;
    Button* b = button();
    if (!b || !b->IsInteractable()) return;
    const float d = OnPointerClick_KTUIButtonBehavior.GetTotalDuration();
    // The hold is taken before the start handlers run. A handler that calls SetInteractable(false)
    // therefore cancels it, and the button stays off after d instead of coming back.
    if (!AllowMultipleClicks) DisableButton(d);
    if (BlockAllButtonClicks) DisableAllKTUIButton(d);
    Ref<KTUIButton> self = this;
    OnPointerClickCallBack_Start.Invoke();
    // A start handler may have put the button away.
    if (!self || !gameObject()->activeInHierarchy()) return;
    OnPointerClick_KTUIButtonBehavior.PlayAnimation(this);
    CallBack_OnPointerClick_Completed(d);
}

void KTUIButton::OnPointerDown(PointerEventData&) {
    if (UseOnPointerDown) OnPointerDownCallBack.Invoke();
}

void KTUIButton::OnPointerUp(PointerEventData&) {
    if (UseOnPointerUp) OnPointerUpCallBack.Invoke();
}

void KTUIButton::DisableButton(float duration) {
    if (!Interactable()) return;
    // The wait belongs to this object: it cannot start while it is inactive,
    // and the button must not stay locked without it.
    if (!gameObject()->activeInHierarchy()) return;
    // A hold of the button's own, not drawn as switched off.
    StopRoutine(selfDisableWait_);
    selfDisableWait_ = StartRoutine(EnableAfter(duration));
    // Written straight to the engine Button: SetInteractable(false) would stop the wait just
    // started and grey the button.
    button()->interactable = false;
}

Routine KTUIButton::EnableAfter(double seconds) {
    co_await WaitAnim(seconds);
    // Cleared first, so selfDisablePending() is already false when the button is switched back on.
    selfDisableWait_.reset();
    EnableButton();
}

void KTUIButton::DisableAllKTUIButton(float duration) {
    if (!isActiveAndEnabled()) return;
    SettingKTUIButton::Close(this, duration);
}

void KTUIButton::CallBack_OnPointerClick_Completed(float duration) {
    if (!gameObject()->activeInHierarchy()) return;
    // Each call starts its own wait. With AllowMultipleClicks on and BlockAllButtonClicks off, two
    // clicks 0.1 s apart give two completed events.
    StartRoutine(CompletedAfter(duration));
}

Routine KTUIButton::CompletedAfter(double seconds) {
    co_await WaitAnim(seconds);
    OnPointerClickCallBack_Completed.Invoke();
}

void KTUIButton::OnDisable() {
    RectTransform* rect = rectTransform();
    UIAnimator::StopAnimations(rect, AnimationType::Punch);
    UIAnimator::StopAnimations(rect, AnimationType::State);
    // Runs after the animations are stopped, so a running one cannot move the button away from its
    // start values again.
    ResetAll();
    // Only a pending hold is undone. A button switched off through SetInteractable(false) has no
    // wait and stays off.
    if (selfDisableWait_) {
        StopRoutine(selfDisableWait_);
        selfDisableWait_.reset();
        EnableButton();
    }
    SettingKTUIButton::Release(this);
}

void KTUIButton::VisitFields(FieldVisitor& v) {
    UIAnimBase::VisitFields(v);
    v("AllowMultipleClicks", AllowMultipleClicks);
    v("BlockAllButtonClicks", BlockAllButtonClicks);
    v("UseOnPointerClick", UseOnPointerClick);
    v("OnPointerClick_KTUIButtonBehavior", OnPointerClick_KTUIButtonBehavior);
    v("OnPointerClickCallBack_Start", OnPointerClickCallBack_Start);
    v("OnPointerClickCallBack_Completed", OnPointerClickCallBack_Completed);
    v("UseOnPointerDown", UseOnPointerDown);
    v("OnPointerDownCallBack", OnPointerDownCallBack);
    v("UseOnPointerUp", UseOnPointerUp);
    v("OnPointerUpCallBack", OnPointerUpCallBack);
    v("disabledSprite", disabledSprite);
}
