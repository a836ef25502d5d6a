#pragma once
// The game's real window (SDL2). Each frame the engine steps, the renderer
// draws the frame in memory exactly as in headless runs, and the window shows
// it scaled to the window. Mouse presses and moves feed the pointer input
// (y flipped to the bottom-left origin), Escape and the Android Back key press
// Back, typing goes to the focused input field (Enter or Escape ends the
// edit), and resizing the window resizes the screen.
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

struct WindowOptions {
    std::string title = "Tile Match";
    int width = 1080;   // screen pixels the game draws
    int height = 1920;
    float scale = 0;    // window pixels per screen pixel; 0 fits the display
    int maxFrames = 0;  // stop after this many frames (0: until closed)
    double maxSeconds = 0;
    std::string saveLastFrame;  // PNG/JPEG of the last frame, when set
    bool vsync = true;          // false: frames are shown as fast as they come
};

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
    bool closeRequested() const { return quit_; }
    // Shows a finished frame.
    void Present(const Texture& frame);
    // One frame at a fixed step: pumps the events, steps the engine, renders
    // and shows the frame. False once the window was asked to close.
    bool RunFrame(float dt);
    // Saves the frame the window shows (rendered and shown first when none
    // was shown yet); false when it cannot.
    bool SaveShownFrame(const std::string& file);
    // Queues a left mouse button press (phase 0), move (1) or release (2) at a
    // screen point (pixels, origin bottom left) as the mouse would send it, in
    // window pixels; the next PumpEvents feeds it to the input.
    void PushPointer(int phase, Vec2 screen);
    float scale() const { return scale_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    int openedW_ = 0, openedH_ = 0;  // window pixels at opening
    int openedScreenW_ = 0, openedScreenH_ = 0;
    float scale_ = 1;
    bool quit_ = false;
    bool shown_ = false;
};

// Opens a window and runs the engine's frames in it until it is closed or a
// limit is reached. Returns 0, or 1 when no window could be opened.
int RunWindow(const WindowOptions& options);

}  // namespace engine
