/*
 * Turns a click into a delayed onClick, with blockInput as the lock that drops further clicks
 * meanwhile. OnPointerClick takes the lock, Press gives sound and animation, and
 * InvokeOnClickAction waits, unlocks and calls the handlers. BlockInputTemporarily is a second
 * timer that also unlocks.
 */
#include "uikit/anim/AnimateButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/AudioPlay.h"

ENGINE_REGISTER_COMPONENT(AnimateButton);

using engine::Log;

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// May find no animator; Press tests for that and the click still goes through.
void AnimateButton::Start() { animator = gameObject()->GetComponent<engine::Animator>(); }

void AnimateButton::OnPointerClick(engine::PointerEventData& e) {
    Log::Debug(Log::Cat("AnimateButton OnPointerClick blockInput=", TrueFalse(blockInput)));
    // Pointer 0 is the primary pointer (the mouse's left button, the first
    // touch); the engine reports no other buttons.
    if (e.pointerId != 0 || !interactable) {
        Log::Debug("AnimateButton OnPointerClick fail");
        return;
    }
    if (blockInput) return;
    // Has to be set before Press, because Press clears it when the button is inactive; the other
    // order would leave the button locked.
    blockInput = true;
    Log::Debug("AnimateButton OnPointerClick Press blockInput=True");
    Press();
    if (isActiveAndEnabled()) StartRoutine(BlockInputTemporarily());
}

void AnimateButton::Press() {
    Log::Debug("AnimateButton Press");
    // No routine is started on this path, so nothing later would open the lock and it is opened
    // here.
    if (!isActiveAndEnabled()) {
        Log::Debug("AnimateButton Press IsActive false");
        blockInput = false;
        return;
    }
    // Without a player the press is merely silent; the trigger and the click still follow.
    if (isPlaySound)
        if (AudioPlay* player = AudioPlay::main()) player->PlayBtnSound();
    if (auto* an = animator.get()) an->SetTrigger("Pressed");
    StartRoutine(InvokeOnClickAction());
}

engine::Routine AnimateButton::InvokeOnClickAction() {
    co_await engine::WaitSeconds(kClickDelay);
    // Opened before the handlers run, so they already find the button ready for another click.
    blockInput = false;
    Log::Debug("AnimateButton InvokeOnClickAction blockInput=False");
    onClick.Invoke();
}

engine::Routine AnimateButton::BlockInputTemporarily() {
    co_await engine::WaitSeconds(kBlockTime);
    blockInput = false;
    Log::Debug("AnimateButton BlockInputTemporarily blockInput=False");
}

void AnimateButton::OnDisable() {
    // Turning the object off stops the routines that would unblock it.
    blockInput = false;
}

void AnimateButton::VisitFields(engine::FieldVisitor& v) {
    v("interactable", interactable);
    v("enableAnimate", enableAnimate);
    v("isPlaySound", isPlaySound);
    v("onClick", onClick);
    v("animator", animator);
    v("blockInput", blockInput);
}
