/*
 * Runs the level list popup from opening to leaving. Closing and picking a level both record the
 * action, switch the lock group on and start hiding the panel; the panel's hide callback then
 * reads the recorded action and either just deactivates the popup or also starts the chosen level.
 * The action must therefore be set before HideView is called.
 */
#include "tilegame/meta/LevelPopup.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/BasicGridAdapter.h"
#include "tilegame/meta/ItemLevel.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GamePlayManager.h"

ENGINE_REGISTER_COMPONENT(LevelPopup);

engine::Ref<LevelPopup> LevelPopup::instance;

// Registering here as well as in Awake lets callers find a popup that has not woken yet.
LevelPopup::LevelPopup() { instance = this; }

void LevelPopup::Awake() {
    instance = this;
    // The grid and its cells come only from scene data: naming their types
    // here links them, and their registrations, into every program that has
    // the level list.
    [[maybe_unused]] static const std::type_info* linked[] = {&typeid(BasicGridAdapter), &typeid(ItemLevel)};
}

void LevelPopup::OnDestroy() {
    // Clears the static only while it still points here, so a newer popup's registration survives
    // the end of an older one.
    if (instance.get() == this) instance.reset();
}

std::string LevelPopup::StarCountText() {
    return std::to_string(ConfigTile::GetCountStars()) + "/" + std::to_string(kTotalStars);
}

void LevelPopup::Start() {
    // The listeners hold this reference and check it when they run, so a callback that outlives
    // the popup does nothing.
    engine::Ref<LevelPopup> self = this;
    if (KTUIButton* b = btnClose.get())
        b->OnPointerClickCallBack_Completed.AddListener([self] {
            if (LevelPopup* p = self.get()) p->TouchClose();
        });
    if (KTUIView* view = popup.get())
        view->HideBehavior.onCallback_Completed.AddListener([self] {
            if (LevelPopup* p = self.get()) p->HidePopup_Finished();
        });
}

void LevelPopup::ShowLevelPopup() {
    gameObject()->SetActive(true);
    popup::SetActive(lockGroup.get(), false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnClose.get(), false);
    if (engine::Text* t = txtCounStar.get()) t->text = StarCountText();
    StopAllRoutines();  // the reveal of an earlier opening ends here
    StartRoutine(ShowSequence());
}

engine::Routine LevelPopup::ShowSequence() {
    co_await engine::WaitSeconds(0.01);
    popup::ShowView(popup.get());
    // Added to the first wait, this puts the close button at 0.4 s after the opening.
    co_await engine::WaitSeconds(0.39);
    popup::ShowButton(btnClose.get());
}

void LevelPopup::TouchClose() {
    typeAction = LEVELPOPUP_ACTION_TYPE::Close;
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
    GamePlayManager* play = GamePlayManager::instance.get();
    // Play resumes without waiting for the panel to hide. The check skips this when no play screen
    // is active and enabled, as when the list is opened elsewhere.
    if (play && play->gameObject()->activeInHierarchy() && play->enabled()) play->SetUnPause();
}

void LevelPopup::SelectLevel(const InfoLevel& infoLevel) {
    // The level is kept here until the panel has hidden; nothing in ConfigTile changes before
    // then.
    infoLevelSelect = infoLevel;
    typeAction = LEVELPOPUP_ACTION_TYPE::SelectLevel;
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void LevelPopup::HidePopup_Finished() {
    if (typeAction == LEVELPOPUP_ACTION_TYPE::SelectLevel) {
        // Both values are stored before the gate is entered, so they are in place when its
        // callback loads the play scene.
        ConfigTile::isSelectLevel = true;
        ConfigTile::currSelectLevel = infoLevelSelect.level;
        engine::Log::Debug("LevelPopup: play level " + std::to_string(infoLevelSelect.level));
        popup::LeaveThroughGate([] { popup::LoadScene("Play"); }, /*staticAdWithoutInterstitial=*/false);
    }
    gameObject()->SetActive(false);
}

void LevelPopup::VisitFields(engine::FieldVisitor& v) {
    v("btnClose", btnClose);
    v("popup", popup);
    v("lockGroup", lockGroup);
    v("txtCounStar", txtCounStar);
    int action = static_cast<int>(typeAction);
    v("typeAction", action);
    // Any number other than 0 is read as Close, so an unknown value cannot start a level.
    if (v.reading()) typeAction = action == 0 ? LEVELPOPUP_ACTION_TYPE::SelectLevel : LEVELPOPUP_ACTION_TYPE::Close;
    v("selectedLevel", infoLevelSelect.level);
}
