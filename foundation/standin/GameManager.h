#pragma once
// The game manager's ad-related answers. Until the game manager lands it only
// remembers whether the last level end asked for an interstitial and the game
// template the place list names.
#include <string>

namespace Vantor::Game {

class GameManager {
public:
    static GameManager& main() {
        static GameManager instance;
        return instance;
    }
    bool isShowGameAdInsert = false;
    std::string pathGamePrefab;
};

}  // namespace Vantor::Game
