/*
 * Plays a panel's show and hide animations from one coroutine and records when their events
 * arrive. Start launches the coroutine, which waits, plays, waits again and plays again; callbacks
 * handed to the animator write into the public result fields. Both plays share one start time, so
 * each resets it before playing.
 */
#include "app/samples/SamplePanelDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/uianim/UIAnimSettings.h"
#include "engine/uianim/UIAnimator.h"

using namespace engine;
using namespace engine::uianim;


double SamplePanelDriver::Now() const { return Engine::Get().realtimeSinceStartup(); }

void SamplePanelDriver::Start() { StartRoutine(Run()); }

Routine SamplePanelDriver::Run() {
    // The events may outlive this driver (they belong to the panel): they
    // reach it through a weak handle.
    Ref<SamplePanelDriver> self = this;
    // Makes the callback for one event: the two member pointers pick the counter and the delay it
    // writes, so all four events share one body.
    auto note = [self](int SamplePanelDriver::*count, float SamplePanelDriver::*after) {
        return [self, count, after] {
            if (SamplePanelDriver* d = self.get()) {
                ++(d->*count);
                // Subtracts in double and narrows only the short difference, which keeps its
                // precision however long the engine has run.
                d->*after = static_cast<float>(d->Now() - d->playedAt_);
            }
        };
    };
    co_await WaitAnim(showAt);
    // Looked up again after each wait, since the panel may be gone by then. A missing panel or
    // animation skips just this play; the hide is still tried.
    if (UIAnimBase* p = panel.get(); p && showAnimation) {
        p->gameObject()->SetActive(true);
        playedAt_ = Now();
        UIAnimator::Play(p, showAnimation->animation, AnimationType::Show,
                         note(&SamplePanelDriver::showStarts, &SamplePanelDriver::showStartAfter),
                         note(&SamplePanelDriver::showCompletes, &SamplePanelDriver::showCompleteAfter));
    }
    // Counts from the moment the show was played, not from its end: with the defaults 2.0 - 0.5 =
    // 1.5 s.
    co_await WaitAnim(hideAt - showAt);
    if (UIAnimBase* p = panel.get(); p && hideAnimation) {
        playedAt_ = Now();
        Ref<UIAnimBase> target = p;
        auto done = note(&SamplePanelDriver::hideCompletes, &SamplePanelDriver::hideCompleteAfter);
        UIAnimator::Play(p, hideAnimation->animation, AnimationType::Hide,
                         note(&SamplePanelDriver::hideStarts, &SamplePanelDriver::hideStartAfter), [done, target] {
                             done();
                             // Hidden: the panel goes away after its completed event.
                             if (UIAnimBase* t = target.get()) t->gameObject()->SetActive(false);
                         });
    }
}

void SamplePanelDriver::VisitFields(FieldVisitor& v) {
    v("panel", panel);
    v("showAnimation", showAnimation);
    v("hideAnimation", hideAnimation);
    v("showAt", showAt);
    v("hideAt", hideAt);
    v("showStarts", showStarts);
    v("showCompletes", showCompletes);
    v("hideStarts", hideStarts);
    v("hideCompletes", hideCompletes);
    v("showStartAfter", showStartAfter);
    v("showCompleteAfter", showCompleteAfter);
    v("hideStartAfter", hideStartAfter);
    v("hideCompleteAfter", hideCompleteAfter);
}
