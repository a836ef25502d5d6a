#pragma once
// The framework game screen. Until it lands its game view only records the
// level it was asked to show, and nothing pushes it: it has no navigation
// controller.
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
    UIGameBase* gameBase = &game;
    NaviViewController* naviController = nullptr;
    int pushCount = 0;
    // Pushes the game screen again onto its navigation controller.
    void PushAgain() { ++pushCount; }

private:
    UIGameBase game;
};
