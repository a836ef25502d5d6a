/*
 * Takes the game from its loading scene to the menu. Start first brings the saved state into
 * ConfigTile, then decides about the music from it, and finally starts a routine that asks for the
 * menu after a delay.
 */
#include "tilegame/meta/LoadSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/MusicManager.h"

ENGINE_REGISTER_COMPONENT(LoadSceneManager);

engine::Ref<LoadSceneManager> LoadSceneManager::instance;

void LoadSceneManager::Awake() { instance = this; }

void LoadSceneManager::OnDestroy() {
    // Leaves the static alone when another manager has registered since.
    if (instance.get() == this) instance = nullptr;
}

// The getters whose results are dropped are called for what they store in ConfigTile. Stored
// prizes are credited last, after the coin balance has been loaded.
void LoadSceneManager::LoadSavedState() {
    ConfigTile::GetSound();
    ConfigTile::GetMusic();
    ConfigTile::currCoin = ConfigTile::GetCoin();
    ConfigTile::GetCurrLevel();
    ConfigTile::currPiggyBankCoin = ConfigTile::GetPiggyBank();
    ConfigTile::GetLevelStar();
    // Prizes paid for or won in a run that ended before their collect.
    PendingReward::CreditStored();
}

void LoadSceneManager::Start() {
    firstFrameTime = engine::Time::time();
    LoadSavedState();
    if (ConfigTile::isMusic) {
        if (auto* music = MusicManager::instance.get()) music->PlayMusicBG();
    }
    StartRoutine(LoadMenuAfterDelay());
}

engine::Routine LoadSceneManager::LoadMenuAfterDelay() {
    co_await engine::WaitSeconds(kMenuDelay);
    LoadMenuScene();
}

void LoadSceneManager::LoadMenuScene() {
    // The flag is raised before the request, so a second call, by the routine or from outside,
    // ends here and menuRequests stays at 1.
    if (isLoadMenu) return;
    isLoadMenu = true;
    ++menuRequests;
    menuAskedTime = engine::Time::time();
    engine::Engine::Get().LoadSceneAsync(kMenuScene);
}

void LoadSceneManager::VisitFields(engine::FieldVisitor& v) {
    v("isLoadMenu", isLoadMenu);
    v("menuRequests", menuRequests);
    v("firstFrameTime", firstFrameTime);
    v("menuAskedTime", menuAskedTime);
}
