#pragma once
// Device and screen metrics: whether the screen is landscape, the system-bar
// insets in pixels and world units, the per-frame screen-change detectors,
// the orientations the app may rotate to and the store-screenshot flag.
//
// The insets read like values (`Device::offsetTop` converts to float) and like
// calls (`Device::offsetTop()`); each read asks the app-information bridge
// again, so a bar that appears or goes is seen at the next layout pass.
#include <ostream>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

// A metric read afresh on every use.
struct DeviceMetric {
    float (*read)();
    operator float() const { return read(); }
    float operator()() const { return read(); }
    friend std::ostream& operator<<(std::ostream& os, const DeviceMetric& m) { return os << m.read(); }
};

class Device {
public:
    static Device& main();

    bool isScreenShot = false;   // running as the store-screenshot tool
    bool isRecordVideo = false;  // a screen recording runs

    // The last and current values seen by the detectors (0 until first asked).
    static inline int orientationPre = 0, orientationCur = 0;
    static inline int screenWidthPre = 0, screenWidthCur = 0, screenHeightPre = 0, screenHeightCur = 0;

    static bool isLandscape();
    static bool isLandscapeLeft();
    static bool isLandscapeRight();
    // System bar heights in pixels.
    static int heightSystemTopBar();
    static int heightSystemHomeBar();

    // Safe-area insets in pixels.
    static const DeviceMetric offsetTop, offsetBottom, offsetLeft, offsetRight;
    // The same in world units of `camera()`; 0 without a camera.
    static const DeviceMetric offsetTopWorld, offsetBottomWorld, offsetLeftWorld, offsetRightWorld;
    // offsetBottomWorld plus 1.1 x the ad banner's reserved world height.
    static const DeviceMetric offsetBottomWithAdBannerWorld;

    // Once per frame from the scene root: the width detector, and only when
    // the width did not change the height detector, so a rotation is
    // reported on two frames in a row (width first).
    static bool isScreenDidChange();
    static bool isScreenWidthDidChange();
    static bool isScreenHeightDidChange();
    static bool isDeviceDidRotation();
    // Forgets what the detectors saw (tests).
    static void ResetScreenWatch();

    // Auto-rotation within portrait (phone package) or landscape (pad
    // package); nothing on mini programs.
    static void InitOrientation();
    static bool isiPhoneX();
    // The reference resolution of the main canvas's scaler; (0, 0) without one.
    static engine::Vec2 sizeDesign();

    // The camera of the world insets: the one set, else the scene root's main camera.
    static engine::Camera* camera();
    static void SetCamera(engine::Camera* cam);

private:
    static float TopPx();
    static float BottomPx();
    static float LeftPx();
    static float RightPx();
    static float ToWorld(float px);
};
