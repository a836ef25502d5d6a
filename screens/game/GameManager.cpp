/*
 * Leads into the game screen and reaches the running game through GameViewController::gameBase.
 * Without a live view, GotoPlayAgain does nothing.
 */
#include "screens/game/GameManager.h"

#include "engine/core/Log.h"
#include "screens/game/GameViewController.h"
#include "screens/game/UIGameBase.h"
#include "screens/level/LevelManager.h"
#include "uikit/controller/NaviViewController.h"

namespace Vantor::Game {

GameManager& GameManager::main() {
    static GameManager instance;
    return instance;
}

// The mode is a static of UIGameBase and outlasts a single view, hence the check for a live one.
int32_t GameManager::gameMode() const { return GameViewController::gameBase.get() ? UIGameBase::gameMode : 0; }

void GameManager::set_gameMode(int32_t mode) {
    if (GameViewController::gameBase.get()) UIGameBase::gameMode = mode;
}

void GameManager::GotoGame(UIViewController* from) {
    // Stored before the check, so it changes even when nothing is pushed.
    fromUIViewController = from;
    NaviViewController* navi = from ? from->naviController : nullptr;
    if (!navi) {
        engine::Log::Warning("GameManager GotoGame: the asking screen has no navigation controller");
        return;
    }
    navi->Push(&GameViewController::main());
}

void GameManager::GotoPlayAgain() {
    if (UIGameBase* game = GameViewController::gameBase.get()) game->UpdateLevel(LevelManager::main().gameLevel);
}

}  // namespace Vantor::Game
