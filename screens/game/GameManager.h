#pragma once
// The values of the running game that the ad controller and the screens
// share, and the way into the game screen: GotoGame remembers the screen
// that asked and pushes the game screen onto its navigation stack.
#include <cstdint>
#include <string>

class UIViewController;

namespace Vantor::Game {

class GameManager {
public:
    static GameManager& main();

    UIViewController* fromUIViewController = nullptr;
    int32_t indexScreenshot = 0;
    // The banner's height in world units, screen pixels and canvas units.
    float heightAdWorld = 0, heightAdScreen = 0, heightAdCanvas = 0;
    bool isLoadGameScreenShot = false;
    // An interstitial was just asked for at a level's end.
    bool isShowGameAdInsert = false;
    // The game template the place list names.
    std::string pathGamePrefab;

    // The game view's mode while a game view exists, else 0; setting it
    // without a game view changes nothing.
    int32_t gameMode() const;
    void set_gameMode(int32_t mode);

    void GotoGame(UIViewController* from);
    // The game view shows the current level again.
    void GotoPlayAgain();
    void PreLoadDataForWeb() {}
};

}  // namespace Vantor::Game
