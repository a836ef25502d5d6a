#pragma once
// The home screen's splash-ad request. Until the home lands it only counts.
class HomeViewController {
public:
    static HomeViewController& main() {
        static HomeViewController instance;
        return instance;
    }
    void ShowAdSplash() { ++adSplashRequests; }
    int adSplashRequests = 0;
};
