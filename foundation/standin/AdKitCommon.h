#pragma once
// The ad controller, until it lands: only the reserved banner height in
// world units, 0 while no banner is shown.
class AdKitCommon {
public:
    static AdKitCommon& main() {
        static AdKitCommon instance;
        return instance;
    }
    float heightAdWorld = 0;
    float heightAdCanvas = 0;
};
