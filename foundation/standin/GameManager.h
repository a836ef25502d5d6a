#pragma once
// The framework game's manager. Until the game screen lands it only remembers
// whether the last level end asked for an interstitial, and the template path
// of the game view that the place list names.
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
