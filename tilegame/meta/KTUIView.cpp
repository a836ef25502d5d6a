/*
 * Shows and hides a view through timed routines that record their progress in m_visibility. Awake
 * copies the configured animations, then ShowView or HideView activates the object and starts Run
 * on it. Run plays the parts, watches the kit's clock frame by frame, fires the start and
 * completed events and settles the state; for a hide it deactivates the object last. OnDisable
 * tidies up when deactivation cuts a routine short.
 */
#include "tilegame/meta/KTUIView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/uianim/UIAnimator.h"
#include "tilegame/meta/KitClock.h"

using namespace engine;
using namespace engine::uianim;

ENGINE_REGISTER_COMPONENT(KTUIView);

void KTUIViewBehavior::Init() {
    Animation = uIAnimationData ? uIAnimationData->animation : UIAnimation{};
}

void KTUIViewBehavior::VisitFields(FieldVisitor& v) {
    v("uIAnimationData", uIAnimationData);
    v("Animation", Animation);
    v("onCallback_Start", onCallback_Start);
    v("onCallback_Completed", onCallback_Completed);
}

void KTUIView::Awake() {
    UIAnimBase::Awake();
    if (UseShowBehavior) {
        if (!ShowBehavior.uIAnimationData) Log::Warning("KTUIView " + gameObject()->name() + ": no show animation");
        // The copy is taken once, so animation data assigned after Awake has no effect until Init
        // is called again.
        ShowBehavior.Init();
    }
    if (UseHideBehavior) {
        if (!HideBehavior.uIAnimationData) Log::Warning("KTUIView " + gameObject()->name() + ": no hide animation");
        HideBehavior.Init();
    }
}

void KTUIView::ShowView() {
    gameObject()->SetActive(true);
    // A call while the show is already running is ignored, so the animation does not restart and
    // its events are not doubled.
    if (!UseShowBehavior || !ShowBehavior.Animation.enabled() || IsShowing()) return;
    // SetActive(true) cannot make the object active while a parent is inactive, and the routine
    // needs an active object.
    if (!gameObject()->activeInHierarchy()) {
        Log::Warning("KTUIView " + gameObject()->name() + ": shown under an inactive parent, no animation");
        return;
    }
    showRoutine_ = StartRoutine(Run(true));
}

void KTUIView::HideView() {
    if (!UseHideBehavior) {
        gameObject()->SetActive(false);
        return;
    }
    // A view that is already inactive is switched on as well, so the hide still plays and a caller
    // waiting for its completed event gets it.
    gameObject()->SetActive(true);
    if (!HideBehavior.Animation.enabled() || IsHiding()) return;
    if (!gameObject()->activeInHierarchy()) {
        Log::Warning("KTUIView " + gameObject()->name() + ": hidden under an inactive parent, no animation");
        return;
    }
    hideRoutine_ = StartRoutine(Run(false));
}

void KTUIView::PlayParts(const UIAnimation& anim, bool show) {
    const AnimationType type = show ? AnimationType::Show : AnimationType::Hide;
    RectTransform* rect = rectTransform();
    UIAnimator::StopAnimations(rect, type);
    const StartValues& s = startValues();
    // A part this animation does not drive goes back to its start value, clearing what the
    // opposite animation left behind. If the hide only fades to 0 and the show only moves,
    // ResetAlpha is what makes the view visible again.
    if (!anim.move.enabled) ResetPosition();
    UIAnimator::Move(rect, anim.move, type, s.position);
    if (!anim.rotate.enabled) ResetRotation();
    UIAnimator::Rotate(rect, anim.rotate, type, s.rotation);
    if (!anim.scale.enabled) ResetScale();
    UIAnimator::Scale(rect, anim.scale, type, s.scale);
    if (!anim.fade.enabled) ResetAlpha();
    UIAnimator::Fade(rect, anim.fade, type, s.alpha);
}

Routine KTUIView::Run(bool show) {
    KTUIViewBehavior& behavior = show ? ShowBehavior : HideBehavior;
    PlayParts(behavior.Animation, show);
    m_visibility = show ? KTUIViewVisibility::Showing : KTUIViewVisibility::Hiding;
    // The clock is picked once for the whole run. If the setting changed midway, subtracting t0
    // from the other clock's time would give a meaningless elapsed value.
    const bool real = KitClock::realTime();
    const double t0 = KitClock::Now(real);
    const double total = behavior.Animation.totalDuration();
    const double delay = behavior.Animation.startDelay();
    // The show reports its end a little after the animation, the hide at once.
    const double end = total + (show ? 0.1 : 0.0);
    bool started = false;
    // With a delay of 0.2 and a total of 0.5, the start fires on the first frame past 0.2. A show
    // then ends on the first frame past 0.6, a hide on the first past 0.5.
    while (true) {
        const double elapsed = KitClock::Now(real) - t0;
        if (elapsed > end + 1e-7) break;
        if (!started && elapsed > delay) {
            started = true;
            behavior.onCallback_Start.Invoke();
        }
        co_await NextFrame();
    }
    Ref<KTUIView> self = this;
    // A frame long enough to pass the whole animation still reports its start first.
    if (!started) behavior.onCallback_Start.Invoke();
    // The start handler may have destroyed the view, and behavior refers to one of its members, so
    // nothing of it may be touched after that.
    if (!self) co_return;
    // The state is settled before the handlers run, so one that shows or
    // hides the view again starts from it.
    if (show) {
        m_visibility = KTUIViewVisibility::Visible;
        showRoutine_.reset();
        behavior.onCallback_Completed.Invoke();
        co_return;
    }
    m_visibility = KTUIViewVisibility::NotVisible;
    hideRoutine_.reset();
    behavior.onCallback_Completed.Invoke();
    if (self && IsHidden()) gameObject()->SetActive(false);
}

void KTUIView::OnDisable() {
    // Deactivation stops the routines for good: a view cut off while showing
    // or hiding is not visible, and a later ShowView or HideView starts afresh.
    if (gameObject()->activeInHierarchy()) return;
    // Disabling just the component leaves the object active, and that case has returned above with
    // its routines untouched. When a finished hide deactivates the object, the state is already
    // NotVisible and hideRoutine_ is cleared.
    if (showRoutine_ || hideRoutine_ || IsShowing() || IsHiding()) {
        showRoutine_.reset();
        hideRoutine_.reset();
        m_visibility = KTUIViewVisibility::NotVisible;
    }
}

void KTUIView::VisitFields(FieldVisitor& v) {
    UIAnimBase::VisitFields(v);
    v("UseShowBehavior", UseShowBehavior);
    v("ShowBehavior", ShowBehavior);
    v("UseHideBehavior", UseHideBehavior);
    v("HideBehavior", HideBehavior);
    v("m_visibility", m_visibility);
}
