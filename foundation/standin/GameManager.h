#pragma once
// The game manager's ad-related answers. Until the game manager lands it only
// remembers whether the last level end asked for an interstitial and the game
// template the place list names, and GotoGame only records the controller
// that asked for the game screen.
#include <string>

class UIViewController;

namespace Vantor::Game {

class GameManager {
public:
    static GameManager& main() {
        static GameManager instance;
        return instance;
    }
    bool isShowGameAdInsert = false;
    // Set by the screenshot tool; the page it captures.
    bool isLoadGameScreenShot = false;
    int indexScreenshot = 0;
    std::string pathGamePrefab;
    UIViewController* fromUIViewController = nullptr;
    void GotoGame(UIViewController* from) { fromUIViewController = from; }
};

}  // namespace Vantor::Game
