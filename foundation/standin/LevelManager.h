#pragma once
// The framework's level state. Until the place list is read there are no
// places: every index is out of range. `listPlace` is plain so that tests can
// fill it.
#include <memory>
#include <vector>

#include "foundation/standin/ItemInfo.h"

namespace Vantor::Game {

class LevelManager {
public:
    static LevelManager& main();

    // The place record at that list position, null when out of range.
    std::shared_ptr<ItemInfo> GetPlaceItemInfo(int index) const;

    std::vector<std::shared_ptr<ItemInfo>> listPlace;
    // The level being played (0: none).
    int gameLevel = 0;
};

}  // namespace Vantor::Game
