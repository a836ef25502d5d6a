#pragma once
// The resale switch of the editor paths; nothing in the app sets it.
class ConfigSellMyApp {
public:
    static ConfigSellMyApp& main() {
        static ConfigSellMyApp instance;
        return instance;
    }
    bool isSellMyApp = false;
};
