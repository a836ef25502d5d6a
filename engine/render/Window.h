#pragma once
// The game's real window (SDL2). Each frame the engine steps, the renderer
// draws the frame in memory exactly as in headless runs, and the window shows
// the rows of it that changed; a frame that came out as the last one is not
// shown again.
//
// The picture reaches the window through the window's own surface (no GPU
// driver is loaded), or through an accelerated renderer where a real GPU
// answers; the log says which. The game's screen stays portrait: in a window
// wider than the game's shape it is centred with bars at the sides. By
// default the game's screen is the window's own pixel size (as on a phone,
// nothing is scaled when shown); with a fixed screen (scenarios) the frame
// keeps the size it was opened with, scaled to the window.
//
// Mouse presses and moves feed the pointer input (y flipped to the
// bottom-left origin), Escape and the Android Back key press Back, typing goes
// to the focused text entry of the input layer (Enter or Escape ends the
// edit), and resizing the window resizes the screen.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture;

struct WindowOptions {
    std::string title = "Tile Match";
    int width = 1080;   // the game's screen shape (and size, with fixedScreen)
    int height = 1920;
    float scale = 0;    // window pixels per screen pixel; 0 fits the display
    int maxFrames = 0;  // stop after this many frames (0: until closed)
    // Stop once the game has run this long (its unscaled time, which a slow
    // machine reaches later than the wall clock; at most ten times as late).
    double maxSeconds = 0;
    std::string saveLastFrame;  // PNG/JPEG of the last frame at width x height, when set
    bool vsync = true;          // false: frames are shown as fast as they come
    // The game's screen keeps width x height whatever the window's size
    // (scenarios: the same frames as headless runs), scaled when shown.
    bool fixedScreen = false;
};

// Where a window of `windowW` x `windowH` pixels shows a game shaped
// `shapeW` x `shapeH`: all of it when it is no wider than the game's portrait
// shape, else a centred strip of that shape with bars at the sides.
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Viewport&) const = default;
};
Viewport PortraitViewport(int windowW, int windowH, int shapeW, int shapeH);

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (and an error line) when no display or window is available.
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    // Feeds pending window events to the input and the screen; false once the
    // window was asked to close.
    bool PumpEvents();
    // Whether the last PumpEvents had any event to feed.
    bool hadEvents() const { return hadEvents_; }
    // Sleeps until an event arrives or `seconds` pass (the event stays queued).
    void WaitForEvent(double seconds);
    bool closeRequested() const { return quit_; }
    // Shows the rows of a finished frame that changed (`changed`, y up; all
    // of them after anything hid the window's picture). False when nothing
    // needed showing.
    bool Present(const Texture& frame, const std::vector<RowSpan>& changed);
    // One frame at a fixed step: pumps the events, steps the engine, renders
    // and shows the frame. False once the window was asked to close.
    bool RunFrame(float dt);
    // Saves the frame the window shows (rendered and shown first when none
    // was shown yet); false when it cannot.
    bool SaveShownFrame(const std::string& file);
    // Saves the whole window as shown, bars included; false when it cannot.
    bool SaveWindowPicture(const std::string& file);
    // Queues a left mouse button press (phase 0), move (1) or release (2) at a
    // screen point (pixels, origin bottom left) as the mouse would send it, in
    // window pixels; the next PumpEvents feeds it to the input.
    void PushPointer(int phase, Vec2 screen);
    // Asks the window for a new size in window pixels (shown once resized).
    void Resize(int w, int h);
    float scale() const { return scale_; }
    bool presentsThroughSurface() const { return surfacePath_; }
    Viewport viewport() const { return view_; }

private:
    bool OpenPresenter(const WindowOptions& o);
    void Relayout(int windowW, int windowH);
    bool PresentToSurface(const Texture& frame, const std::vector<RowSpan>& changed);
    bool PresentToRenderer(const Texture& frame);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    bool surfacePath_ = true;
    bool fixedScreen_ = false;
    int shapeW_ = 1080, shapeH_ = 1920;
    int openedW_ = 0, openedH_ = 0;  // window pixels at opening
    int openedScreenW_ = 0, openedScreenH_ = 0;
    Viewport view_;
    float scale_ = 1;    // window pixels per screen pixel
    bool stale_ = true;  // the window's picture must be shown whole
    bool quit_ = false;
    bool shown_ = false;
    bool hadEvents_ = false;
    bool cursorShown_ = true;  // what the window last told SDL about the system pointer
};

// Opens a window and runs the engine's frames in it until it is closed or a
// limit is reached. Returns 0, or 1 when no window could be opened. While
// frames show nothing new and the engine has nothing due, it sleeps until the
// next event or the engine's next timed work.
int RunWindow(const WindowOptions& options);

}  // namespace engine
