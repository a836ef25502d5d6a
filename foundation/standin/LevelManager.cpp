/*
 * Holds the shared place list and looks records up by index, giving null instead of reading past
 * the ends.
 */
#include "foundation/standin/LevelManager.h"

namespace Vantor::Game {

LevelManager& LevelManager::main() {
    static LevelManager instance;
    return instance;
}

std::shared_ptr<ItemInfo> LevelManager::GetPlaceItemInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(listPlace.size())) return nullptr;
    return listPlace[static_cast<size_t>(index)];
}

}  // namespace Vantor::Game
