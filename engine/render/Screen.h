#pragma once
// The screen the game draws to: its size in pixels, orientation, safe area and
// the notices sent when the size or orientation changes. The window sets
// these from the real display; headless runs set them directly.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4,
                               AutoRotation = 5 };

class Screen {
public:
    static constexpr int kMaxSide = 2732;

    static int width();
    static int height();
    // Sizes are kept within 1..kMaxSide (an error line when clamped). The safe
    // area becomes the whole screen. Notifies when anything changed.
    static void SetSize(int w, int h);

    // The orientation in effect: the one set, or portrait / landscape-left by
    // the current size while auto-rotating.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    static bool autorotateToPortrait, autorotateToPortraitUpsideDown, autorotateToLandscapeLeft,
        autorotateToLandscapeRight;

    // In pixels, origin bottom left. Kept inside the screen.
    static Rect safeArea();
    static void SetSafeArea(Rect r);

    // Called after the size or orientation changed.
    using Listener = std::function<void()>;
    static int AddChangeListener(Listener l);
    static void RemoveChangeListener(int id);

    // Back to 1080 x 1920 portrait with a full safe area (listeners stay).
    static void Reset();
};

}  // namespace engine
