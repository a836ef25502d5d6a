#pragma once
// The framework game screen. Until it lands its game view only records the
// levels it was asked to show, nothing pushes it (it has no navigation
// controller), there is no house-ad banner and a remove-ad purchase only
// counts its requests to drop the banner.
#include <vector>

class NaviViewController;

class UIGameBase {
public:
    void UpdateLevel(int level) { levels.push_back(level); }
    std::vector<int> levels;
};

class GameViewController {
public:
    static GameViewController& main() {
        static GameViewController instance;
        return instance;
    }
    // The game view.
    UIGameBase gameBase;
    NaviViewController* naviController = nullptr;
    int pushCount = 0;
    // Pushes the game screen again onto its navigation controller.
    void PushAgain() { ++pushCount; }
    // After a remove-ad purchase: closes and destroys the house-ad banner.
    int removeAdCount = 0;
    void OnRemoveAd() { ++removeAdCount; }
};
