#include "tilegame/play/GamePlayManager.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "tilegame/play/ConfigTile.h"

engine::Ref<GamePlayManager> GamePlayManager::instance;

ENGINE_REGISTER_COMPONENT(GamePlayManager);

void GamePlayManager::Awake() { instance = this; }

void GamePlayManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void GamePlayManager::VisitFields(engine::FieldVisitor& v) {
    v("level", level);
    v("isPlayTest", isPlayTest);
}

void GamePlayManager::SetStartPlayingGame() {
    ++startPlayingCalls;
    ConfigTile::gameState = GAME_STATE::PLAYING;
    engine::Log::Debug("GamePlayManager SetStartPlayingGame");
}

void GamePlayManager::HideTut_HandGuide() { ++hideHandCalls; }
void GamePlayManager::SetNextTut1(ItemTile*) { ++nextTut1Calls; }
void GamePlayManager::ShowTut1_HandGuild() {}
// Tutorial 1 ends: its panel goes (with the screen) and it is stored as done.
void GamePlayManager::HideTut1() {
    ++hideTut1Calls;
    ConfigTile::SetTut_1_Finished();
}
