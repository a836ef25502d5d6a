/*
 * Runs the pause panel of the play scene, from opening to one of four ways out. Continue and level
 * select hide the panel and finish in HideView_Finished, while Restart and Home keep it up and
 * load a scene through the gate. The button handlers record their choice in stateClosePopup first,
 * because the hide callback reads it to decide whether play resumes.
 */
#include "tilegame/meta/PausePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

engine::Ref<PausePopup> PausePopup::instance;

ENGINE_REGISTER_COMPONENT(PausePopup);

// Set on construction as well as in Awake, so the popup can be found while its object is still
// inactive and has not woken.
PausePopup::PausePopup() { instance = this; }

void PausePopup::Awake() { instance = this; }

void PausePopup::OnDestroy() {
    // Leaves the pointer alone if another popup has taken it over.
    if (instance.get() == this) instance.reset();
}

void PausePopup::VisitFields(engine::FieldVisitor& v) {
    v("popup", popup);
    v("btnContinue", btnContinue);
    v("btnRestart", btnRestart);
    v("btnHome", btnHome);
    v("btnLevelSelect", btnLevelSelect);
    v("txtLevel", txtLevel);
    v("lockGroup", lockGroup);
    v("levelPopup", levelPopup);
    // The enum travels as an int. When reading, a value outside 0 to 3, such as 7, falls back to
    // CONTINNUE instead of becoming an invalid enum value.
    int state = static_cast<int>(stateClosePopup);
    v("stateClosePopup", state);
    if (v.reading()) stateClosePopup = state >= 0 && state <= 3 ? static_cast<STATE_CLOSEPOPUP>(state) : STATE_CLOSEPOPUP::CONTINNUE;
    v("level", level);
}

void PausePopup::Start() {
    engine::Ref<PausePopup> self = this;
    // Turns a member function into a callback that does nothing once the popup has been destroyed.
    auto call = [self](void (PausePopup::*fn)()) {
        return [self, fn] {
            if (PausePopup* p = self.get()) (p->*fn)();
        };
    };
    const std::pair<KTUIButton*, void (PausePopup::*)()> buttons[] = {
        {btnContinue.get(), &PausePopup::TouchContinue},
        {btnRestart.get(), &PausePopup::TouchRestart},
        {btnHome.get(), &PausePopup::TouchHome},
        {btnLevelSelect.get(), &PausePopup::TouchLevelSelect}};
    for (auto [button, fn] : buttons)
        if (button) button->OnPointerClickCallBack_Completed.AddListener(call(fn));
    // The panel's hide event is what completes a closing, so without a panel Continue would never
    // reach HideView_Finished.
    if (KTUIView* view = popup.get()) view->HideBehavior.onCallback_Completed.AddListener(call(&PausePopup::HideView_Finished));
}

void PausePopup::OpenPausePopup(int _level) {
    ++ConfigTile::interstitialAd_countPause;
    level = _level;
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    // The object must be active before the routine below is started on it.
    gameObject()->SetActive(true);
    // Takes down the blocker that the last closing left up; otherwise a reopened popup would not
    // accept taps.
    popup::SetActive(lockGroup.get(), false);
    popup::SetActive(btnContinue.get(), true);
    popup::SetActive(btnRestart.get(), true);
    popup::SetActive(btnHome.get(), true);
    if (txtLevel) txtLevel->text = Language::main().GetString("Level") + ":" + std::to_string(level);
    // The panel is switched off first so that it comes in through its show animation each time,
    // even if it was left active.
    popup::SetActive(popup.get(), false);
    StartRoutine(ShowPanelLater());
}

engine::Routine PausePopup::ShowPanelLater() {
    co_await engine::WaitSeconds(0.01);
    popup::ShowView(popup.get());
}

// Only starts the hide. Play resumes when the panel has gone, and the blocker keeps other buttons
// from changing the recorded choice meanwhile.
void PausePopup::TouchContinue() {
    stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void PausePopup::TouchLevelSelect() {
    stateClosePopup = STATE_CLOSEPOPUP::LEVELSELECT;
    // The level list is opened before the panel hides, so it is already active when this popup
    // switches itself off.
    popup::SetActive(levelPopup.get(), true);
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void PausePopup::HideView_Finished() {
    // Only Continue lifts the pause; after level select the pause stays, though the time scale
    // returns to 1 in both cases.
    if (stateClosePopup == STATE_CLOSEPOPUP::CONTINNUE) popup::SetUnPause();
    gameObject()->SetActive(false);
    engine::Engine::Get().SetTimeScale(1);
}

void PausePopup::TouchRestart() {
    stateClosePopup = STATE_CLOSEPOPUP::RESTART;
    ++ConfigTile::interstitialAd_countRestart;
    popup::SetActive(lockGroup.get(), true);
    // The callback captures nothing, so it does not depend on this popup still being alive when
    // the gate lets it run.
    popup::LeaveThroughGate([] {
        // The time scale belongs to the engine, not the scene, so it is reset before loading or
        // the new scene would start with the old one.
        engine::Engine::Get().SetTimeScale(1);
        popup::LoadScene("Play");
    });
}

// Leaves like Restart, but for the menu and without adding to the restart count.
void PausePopup::TouchHome() {
    stateClosePopup = STATE_CLOSEPOPUP::HOME;
    popup::SetActive(lockGroup.get(), true);
    popup::LeaveThroughGate([] {
        engine::Engine::Get().SetTimeScale(1);
        popup::LoadScene("Menu");
    });
}
