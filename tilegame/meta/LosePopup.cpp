/*
 * Shows the result of a lost level and carries out the player's choice. A revive waits for the
 * reward video's result and returns to the board only on success, while replay and close lock the
 * popup and leave through the gate. Button listeners and the video callback reach the popup
 * through a checked reference, since it may be destroyed before they run.
 */
#include "tilegame/meta/LosePopup.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/SoundManager.h"

engine::Ref<LosePopup> LosePopup::instance;

ENGINE_REGISTER_COMPONENT(LosePopup);

LosePopup::LosePopup() { instance = this; }

void LosePopup::Awake() { instance = this; }

void LosePopup::OnDestroy() {
    // A popup made later may already have taken the static over; then it is left as it is.
    if (instance.get() == this) instance.reset();
}

void LosePopup::VisitFields(engine::FieldVisitor& v) {
    v("popup", popup);
    v("btnRevive", btnRevive);
    v("btnReplay", btnReplay);
    v("txtLevel", txtLevel);
    v("logo", logo);
    v("lockGroup", lockGroup);
    int action = static_cast<int>(typeAction);
    v("typeAction", action);
    // Numbers outside 0 to 3 fall back to NONE, so a stored 7 never becomes an invalid enum value.
    if (v.reading()) typeAction = action >= 0 && action <= 3 ? static_cast<TYPE_ACTION>(action) : TYPE_ACTION::NONE;
    v("level", level);
    v("isRevive", isRevive);
}

void LosePopup::Start() {
    engine::Ref<LosePopup> self = this;
    if (KTUIButton* b = btnRevive.get()) b->OnPointerClickCallBack_Completed.AddListener([self] {
        if (LosePopup* p = self.get()) p->TouchRevive();
    });
    if (KTUIButton* b = btnReplay.get()) b->OnPointerClickCallBack_Completed.AddListener([self] {
        if (LosePopup* p = self.get()) p->TouchReplay();
    });
}

void LosePopup::ShowLosePopup(int _level, bool _isRevive) {
    level = _level;
    isRevive = _isRevive;
    if (AdmobManager* ads = AdmobManager::instance.get()) {
        ads->ShowBannerAd();
        // Undoes the line above for the first level: at level 1 or below the banner ends up
        // hidden, from level 2 on it stays requested.
        if (level <= 1) ads->HideBannerAd();
    }
    // Every opening counts as one loss in the interstitial counter.
    ++ConfigTile::interstitialAd_countLose;
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_GameOver();
    gameObject()->SetActive(true);
    popup::SetActive(lockGroup.get(), false);
    // The revive button is offered only when the caller says that no revive has been used.
    popup::SetActive(btnRevive.get(), !isRevive);
    if (txtLevel) txtLevel->text = Language::main().GetString("Level") + ":" + std::to_string(level);
    popup::ShowView(popup.get());
}

void LosePopup::TouchRevive() {
    AdmobManager* ads = AdmobManager::instance.get();
    // Checked before the lock goes on, so without a video the player gets a notice and can still
    // use the other buttons.
    if (!ads || !ads->isRewardAds_Avaiable()) {
        if (NotificationPopup* n = NotificationPopup::instance.get())
            n->AddNotification(NotificationPopup::kNoVideoAvailable);
        return;
    }
    typeAction = TYPE_ACTION::REVIVE;
    // Blocks further taps while the video runs; the callback takes the lock off again for success
    // and failure alike.
    popup::SetActive(lockGroup.get(), true);
    engine::Ref<LosePopup> self = this;
    ads->ShowRewardAd_CallBack(
        [self](AdmobManager::ADS_CALLBACK_STATE state) {
            LosePopup* p = self.get();
            if (!p) return;
            popup::SetActive(p->lockGroup.get(), false);
            if (state != AdmobManager::ADS_CALLBACK_STATE::SUCCESS) {
                if (NotificationPopup* n = NotificationPopup::instance.get())
                    n->AddNotification(NotificationPopup::kReviveFail);
                return;
            }
            if (GameLevelManager* board = GameLevelManager::instance.get()) board->Revive();
            // The board is revived before success is announced. The popup is then deactivated at
            // once, without waiting for the panel's hide callback.
            popup::SetRevive_Success();
            if (KTUIView* view = p->popup.get()) view->HideView();
            p->gameObject()->SetActive(false);
        },
        "", 0);
}

void LosePopup::TouchReplay() {
    typeAction = TYPE_ACTION::REPLAY;
    // The lock is not taken off again here, because the gate's callback restarts the game.
    popup::SetActive(lockGroup.get(), true);
    popup::LeaveThroughGate([] { popup::SetReplayGame(); });
}

void LosePopup::TouchClose() {
    typeAction = TYPE_ACTION::CLOSE;
    popup::SetActive(lockGroup.get(), true);
    popup::LeaveThroughGate([] { popup::LoadScene("Menu"); });
}
