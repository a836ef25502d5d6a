#pragma once
// The game manager's ad-related answers. Until the game manager lands it only
// remembers whether the last level end asked for an interstitial.
namespace Vantor::Game {

class GameManager {
public:
    static GameManager& main() {
        static GameManager instance;
        return instance;
    }
    bool isShowGameAdInsert = false;
};

}  // namespace Vantor::Game
