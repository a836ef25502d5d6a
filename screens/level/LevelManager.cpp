/*
 * Moves between levels and places, and keeps the parser's level list and the live game view in
 * step with the move. Level numbers are stored per place, so placeLevel decides which stored value
 * a read or write touches. A place change therefore sets placeLevel first, then resets the level,
 * parses and shows it.
 */
#include "screens/level/LevelManager.h"

#include "engine/prefs/Preferences.h"
#include "screens/game/GameViewController.h"
#include "screens/game/UIGameBase.h"
#include "screens/level/GameLevelParse.h"

namespace Vantor::Game {

namespace {

// The live game view shows that level; nothing while no game is shown.
void ShowLevel(int level) {
    if (UIGameBase* game = GameViewController::gameBase.get()) game->UpdateLevel(level);
}

}  // namespace

// Built anew on each access: with placeLevel 2 the level's key is "KEY_GAME_LEVEL_PLACE2", and
// changing placeLevel switches to another stored value.
std::string LevelManager::PlaceInt::key() const { return prefix_ + std::to_string(owner_.placeLevel); }

LevelManager::PlaceInt::operator int() const { return engine::Preferences::GetInt(key(), def_); }

LevelManager::PlaceInt& LevelManager::PlaceInt::operator=(int value) {
    engine::Preferences::SetInt(key(), value);
    return *this;
}

LevelManager& LevelManager::main() {
    static LevelManager instance;
    return instance;
}

int LevelManager::placeTotal() { return static_cast<int>(ParsePlaceList().size()); }

int LevelManager::maxGuankaNum() { return GameLevelParse::main().GetGuankaTotal(); }

ItemList& LevelManager::ParsePlaceList() { return GameLevelParse::main().listPlace(); }

std::shared_ptr<ItemInfo> LevelManager::GetPlaceItemInfo(int index) { return GameLevelParse::main().GetPlaceItemInfo(index); }

void LevelManager::CleanGuankaList() { GameLevelParse::main().CleanGuankaList(); }

void LevelManager::ParseGuanka() {
    CleanGuankaList();
    GameLevelParse::main().ParseGuanka();
}

void LevelManager::ParseGuankaItemId(int index) { listGuankaItemId = GameLevelParse::main().ReadGuankaItemId(index); }

// Without a reset the live view is updated in place, which does nothing if no game is shown; with
// one the game screen is pushed again.
void LevelManager::ReGotoGame(bool isReset) {
    if (!isReset) {
        ShowLevel(gameLevel);
        return;
    }
    GameViewController::main().PushAgain();
}

void LevelManager::GotoNextLevel(bool isReset) {
    gameLevel = gameLevel + 1;
    // With 20 levels, 18 becomes 19 and is shown; 19 becomes 20, which is out of range, so the
    // next place opens at level 0.
    if (gameLevel < maxGuankaNum()) ReGotoGame(isReset);
    else GotoNextPlace();
}

void LevelManager::GotoPreLevel(bool isReset) {
    gameLevel = gameLevel - 1;
    // Going back from level 0 opens the previous place at its first level, not its last.
    if (gameLevel < 0) GotoPrePlace();
    else ReGotoGame(isReset);
}

void LevelManager::EnterPlace() {
    // Written under the new place's key, so placeLevel must already be changed.
    gameLevel = 0;
    ParseGuanka();
    ShowLevel(gameLevel);
}

void LevelManager::GotoNextPlace() {
    int total = placeTotal();
    ++placeLevel;
    // With 3 places, 2 becomes 3 and wraps to 0; an empty list gives 0 too.
    if (placeLevel >= total) placeLevel = 0;
    EnterPlace();
}

void LevelManager::GotoPrePlace() {
    int total = placeTotal();
    --placeLevel;
    // With 3 places, 0 becomes -1 and wraps to 2.
    if (placeLevel < 0) placeLevel = total > 0 ? total - 1 : 0;
    EnterPlace();
}

void LevelManager::GotoNextLevelWithoutPlace() {
    gameLevel = gameLevel + 1;
    if (gameLevel >= maxGuankaNum()) gameLevel = 0;
    ShowLevel(gameLevel);
}

// Makes index the current place and leaves it so; a caller that needs the old place must save it.
// The returned list is a copy.
ItemList LevelManager::GetGuankaListOfPlace(int index) {
    placeLevel = index;
    ParseGuanka();
    return GameLevelParse::main().listGuanka;
}

ItemList LevelManager::GetGuankaListOfAllPlace() {
    ItemList all;
    int total = placeTotal();
    for (int i = 0; i < total; ++i) {
        ItemList one = GetGuankaListOfPlace(i);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

}  // namespace Vantor::Game
