#pragma once
// The popup stack. Until it lands there is no stack to close.
class PopUpManager {
public:
    static PopUpManager& main() {
        static PopUpManager instance;
        return instance;
    }
    void OnCloseAll() { ++closeAllCount; }
    int closeAllCount = 0;
};
