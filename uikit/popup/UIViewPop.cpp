/*
 * Carries a popup from its opening sound to its removal. Close does the immediate part, and
 * DoClose finishes either at once or after the animation, when the manager can clear its holder.
 */
#include "uikit/popup/UIViewPop.h"

#include "engine/core/Engine.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Animator.h"
#include "foundation/AudioPlay.h"
#include "uikit/popup/PopUpManager.h"

ENGINE_REGISTER_COMPONENT(UIViewPop);

UIViewPop::UIViewPop() {
    RegisterMethod("Close", [this] { Close(); });
}

void UIViewPop::Awake() {
    UIView::Awake();
    animator = gameObject()->GetComponent<engine::Animator>();
}

void UIViewPop::Start() {
    UIView::Start();
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayFile(kSoundOpen);
    onOpen.Invoke();
}

void UIViewPop::Close() {
    // The flag is never reset, so a popup closes once in its life.
    if (closing_) return;
    closing_ = true;
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayFile(kSoundClose);
    onClose.Invoke();
    // The result is not needed: a popup without an entry still closes.
    if (PopUpManager* mgr = PopUpManager::main()) mgr->ClosePopup(this);
    if (engine::Animator* a = animator.get()) {
        a->Play("Close");
        StartRoutine(DestroyPopup());
    } else {
        DoClose();
    }
}

engine::Routine UIViewPop::DestroyPopup() {
    co_await engine::WaitSeconds(0.5);
    DoClose();
}

void UIViewPop::DoClose() {
    if (PopUpManager* mgr = PopUpManager::main()) mgr->OnClose();
    // OnClose may already have destroyed the holder with this popup in it, so both are checked
    // before destroying.
    if (alive() && gameObject()->alive()) engine::Destroy(gameObject());
}

void UIViewPop::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("onOpen", onOpen);
    v("onClose", onClose);
}
