#pragma once
// The framework game screen. Until it lands it only counts the requests to
// drop its house-ad banner.
class GameViewController {
public:
    static GameViewController& main() {
        static GameViewController instance;
        return instance;
    }
    int removeAdCount = 0;
    void OnRemoveAd() { ++removeAdCount; }
};
