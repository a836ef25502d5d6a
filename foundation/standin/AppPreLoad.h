#pragma once
// The launch chain. Until it lands: in multi-scene mode it loads build scene
// 1 once, handing over to the tile game's scenes; otherwise nothing.
class AppPreLoad {
public:
    static AppPreLoad& main() {
        static AppPreLoad instance;
        return instance;
    }
    void RunCheckApp();
    bool hasHandedOver = false;
};
