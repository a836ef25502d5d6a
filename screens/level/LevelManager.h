#pragma once
// The framework's level state: the current place (its position in the place
// list, not stored), and per place n the stored current level
// "KEY_GAME_LEVEL_PLACE" + n (default 0) and furthest finished level
// "KEY_GAME_LEVEL_PLACE_FINISH" + n (default -1); moving to the next or
// previous level and place. The game view is GameViewController's.
#include <memory>
#include <string>

#include "screens/level/LevelParseBase.h"

namespace Vantor::Game {

class LevelManager {
public:
    static constexpr const char* KEY_GAME_LEVEL_PLACE = "KEY_GAME_LEVEL_PLACE";
    static constexpr const char* KEY_GAME_LEVEL_PLACE_FINISH = "KEY_GAME_LEVEL_PLACE_FINISH";

    // A stored integer of the current place, read and written like a field:
    // `int n = mgr.gameLevel; mgr.gameLevel = n + 1;`.
    class PlaceInt {
    public:
        PlaceInt(const LevelManager& owner, const char* prefix, int def) : owner_(owner), prefix_(prefix), def_(def) {}
        PlaceInt(const PlaceInt&) = delete;
        operator int() const;
        PlaceInt& operator=(int value);
        PlaceInt& operator=(const PlaceInt& other) { return *this = static_cast<int>(other); }
        std::string key() const;

    private:
        const LevelManager& owner_;
        const char* prefix_;
        int def_;
    };

    static LevelManager& main();

    int placeLevel = 0;
    ItemList listGuankaItemId;
    PlaceInt gameLevel{*this, KEY_GAME_LEVEL_PLACE, 0};
    PlaceInt gameLevelFinish{*this, KEY_GAME_LEVEL_PLACE_FINISH, -1};

    int placeTotal();
    int maxGuankaNum();

    ItemList& ParsePlaceList();
    std::shared_ptr<ItemInfo> GetPlaceItemInfo(int index);
    void CleanGuankaList();
    void ParseGuanka();
    // The level items of the place at that list position, unpadded.
    void ParseGuankaItemId(int index);

    void ReGotoGame(bool isReset);
    void GotoPreLevel(bool isReset);
    void GotoNextLevel(bool isReset);
    void GotoPrePlace();
    void GotoNextPlace();
    void GotoNextLevelWithoutPlace();
    ItemList GetGuankaListOfPlace(int index);
    ItemList GetGuankaListOfAllPlace();

private:
    void EnterPlace();
};

}  // namespace Vantor::Game
