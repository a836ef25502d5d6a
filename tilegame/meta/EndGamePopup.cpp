/*
 * Shows one panel for both results of a level. OpenWin and OpenLose record their arguments, let
 * Open set up the parts they share, then add their own details and sound. The buttons lead out
 * through the play manager or, for home, by loading the menu scene. Parts that are not assigned
 * are skipped, so a scene may leave some out.
 */
#include "tilegame/meta/EndGamePopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/SoundManager.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(EndGamePopup);

Ref<EndGamePopup> EndGamePopup::instance;

void EndGamePopup::Awake() { instance = this; }

void EndGamePopup::OnDestroy() {
    // Cleared only if no later popup has replaced this one.
    if (instance.get() == this) instance = nullptr;
}

void EndGamePopup::Start() {
    // A button that is not assigned gets no listener and causes no error.
    auto bind = [](const Ref<KTUIButton>& b, std::function<void()> fn) {
        if (auto* p = b.get()) p->OnPointerClickCallBack_Completed.AddListener(std::move(fn));
    };
    bind(btnNext, [this] { TouchNext(); });
    bind(btnReplay, [this] { TouchReplay(); });
    bind(btnHome, [this] { TouchHome(); });
}

void EndGamePopup::OpenWin(int level, int stars, int coins) {
    ++winCalls;
    lastStars = stars;
    lastCoins = coins;
    Open(true, level);
    // Every star image is set, lit or empty, so nothing remains from an earlier win: with stars =
    // 2, images 0 and 1 are lit and the others empty. A count above the list's size lights them
    // all.
    for (size_t i = 0; i < listStars.size(); ++i)
        if (Image* img = listStars[i].get()) img->sprite = static_cast<int>(i) < stars ? spriteStar : spriteStarEmpty;
    if (Text* t = txtCoins.get()) t->text = "+" + std::to_string(coins);
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Win();
}

// isRevive is only recorded here; it does not change what is shown.
void EndGamePopup::OpenLose(int level, bool isRevive) {
    ++loseCalls;
    lastRevived = isRevive;
    Open(false, level);
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_GameOver();
}

// Sets both groups each time, so a popup opened first for a loss and then for a win shows only the
// win's side. The next button is shown for a win only, while replay and home are left as they are.
void EndGamePopup::Open(bool win, int level) {
    lastLevel = level;
    if (GameObject* b = blocker.get()) b->SetActive(true);
    if (Text* t = txtTitle.get()) t->text = Language::main().GetString(win ? keyWin : keyLose);
    if (Text* t = txtLevel.get()) t->text = GamePlayManager::LevelLabel(level);
    if (GameObject* g = winGroup.get()) g->SetActive(win);
    if (GameObject* g = loseGroup.get()) g->SetActive(!win);
    if (KTUIButton* b = btnNext.get()) b->gameObject()->SetActive(win);
    if (GameObject* p = panel.get()) {
        // A panel with a KTUIView is switched off first and shown through the view; one without is
        // simply switched on.
        if (auto* view = p->GetComponent<KTUIView>()) {
            p->SetActive(false);
            view->ShowView();
        } else {
            p->SetActive(true);
        }
    }
}

// Does nothing when no play manager exists, as does TouchReplay.
void EndGamePopup::TouchNext() {
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->SetNextGame();
}

void EndGamePopup::TouchReplay() {
    if (GamePlayManager* play = GamePlayManager::instance.get()) play->SetReplayGame();
}

// Needs no play manager, so it also works in a scene without one.
void EndGamePopup::TouchHome() { Engine::Get().LoadScene(kMenuScene); }

void EndGamePopup::VisitFields(FieldVisitor& v) {
    v("blocker", blocker);
    v("panel", panel);
    v("txtTitle", txtTitle);
    v("txtLevel", txtLevel);
    v("txtCoins", txtCoins);
    v("winGroup", winGroup);
    v("loseGroup", loseGroup);
    v("listStars", listStars);
    v("spriteStar", spriteStar);
    v("spriteStarEmpty", spriteStarEmpty);
    v("btnNext", btnNext);
    v("btnReplay", btnReplay);
    v("btnHome", btnHome);
    v("keyWin", keyWin);
    v("keyLose", keyLose);
    // The counters and last values are visited along with the scene references, so a field visitor
    // can see how the popup was last opened.
    v("winCalls", winCalls);
    v("loseCalls", loseCalls);
    v("lastLevel", lastLevel);
    v("lastStars", lastStars);
    v("lastCoins", lastCoins);
    v("lastRevived", lastRevived);
}
