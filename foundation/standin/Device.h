#pragma once
// Device and screen metrics. Until they land: a screen change is told by
// comparing the screen size with the last one seen (the width first, so a
// change of both is seen on two frames), there is no screenshot mode and no
// safe-area inset.
class Device {
public:
    static Device& main();
    // True once per change of the screen width, else of its height.
    static bool isScreenDidChange();
    static void InitOrientation() {}
    // Forgets the last size seen (tests).
    static void ResetScreenWatch();
    bool isScreenShot = false;
    static inline float offsetTop = 0, offsetBottom = 0;
};
