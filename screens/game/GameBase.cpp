/*
 * Passes a win or a loss on to the delegate, if one is set, and keeps item statuses in
 * Preferences, checking the range both on reading and on writing.
 */
#include "screens/game/GameBase.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(GameBase);

void GameBase::OnGameWin() {
    if (iDelegate) iDelegate->OnGameDidWin(this);
}

void GameBase::OnGameFail() {
    if (iDelegate) iDelegate->OnGameDidFail(this);
}

// An item with no stored status gets the default, not started. A stored 5 is logged and read as 0,
// but the store itself is left unchanged.
int GameBase::GetGameItemStatus(const ItemInfo& info) {
    int status = engine::Preferences::GetInt(KEY_GAME_STATUS_ITEM + info.id, GAME_STATUS_UN_START);
    if (status < GAME_STATUS_UN_START || status > GAME_STATUS_FINISH) {
        engine::Log::Warning("GameBase: stored status " + std::to_string(status) + " of item " + info.id +
                             " is not 0 to 2; read as not started");
        return GAME_STATUS_UN_START;
    }
    return status;
}

void GameBase::SetGameItemStatus(const ItemInfo& info, int status) {
    if (status < GAME_STATUS_UN_START || status > GAME_STATUS_FINISH) {
        engine::Log::Error("GameBase: status " + std::to_string(status) + " of item " + info.id + " refused");
        return;
    }
    engine::Preferences::SetInt(KEY_GAME_STATUS_ITEM + info.id, status);
    engine::Preferences::Save();
}
