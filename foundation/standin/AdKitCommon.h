#pragma once
// The ad controller's reserved banner height. Until the ad controller lands
// both heights are plain settable values (0: no banner reserved).
class AdKitCommon {
public:
    static AdKitCommon& main() {
        static AdKitCommon instance;
        return instance;
    }
    float heightAdWorld = 0;   // world units, for 2D sprite elements
    float heightAdCanvas = 0;  // canvas units, for UI elements
};
