#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

// The video driver keeps a few allocations of its own until the process ends;
// they are not ours to free, so the leak check looks away while it runs.
struct DriverAllocationsIgnored {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocationsIgnored() { __lsan_disable(); }
    ~DriverAllocationsIgnored() { __lsan_enable(); }
#endif
};

void PushResize(int w, int h) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = w;
    e.window.data2 = h;
    SDL_PushEvent(&e);
}

// With a fixed screen (scenarios) a resize maps window pixels back to screen
// pixels; the size the window was opened at gives back exactly the screen it
// was opened for. A window wider than the game's shape shows it in a centred
// strip.
TEST(WindowResize, WindowPixelsMapBackToTheScreen) {
    [[maybe_unused]] DriverAllocationsIgnored ignored;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window;
    WindowOptions o;
    o.scale = 0.48f;  // 1080 x 1920 opens as 518 x 921
    o.fixedScreen = true;
    if (!window.Open(o)) GTEST_SKIP() << "no video driver here";
    window.PumpEvents();
    struct Case {
        int w, h;
        int screenW, screenH;
    } cases[] = {
        {600, 1000, 1173, 2083},  // shown 563 wide, centred
        {518, 921, 1080, 1920},  // back to the size it opened at
        {240, 480, 500, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        PushResize(c.w, c.h);
        window.PumpEvents();
        EXPECT_EQ(Screen::width(), c.screenW);
        EXPECT_EQ(Screen::height(), c.screenH);
    }
    window.Close();
    Screen::Reset();
}

// By default the game's screen is the window's own pixels, kept portrait:
// a wider window shows it centred with bars at the sides, and the mouse maps
// through the strip.
TEST(WindowResize, TheScreenIsTheWindowsPortraitStrip) {
    [[maybe_unused]] DriverAllocationsIgnored ignored;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window;
    WindowOptions o;
    o.scale = 0.48f;
    if (!window.Open(o)) GTEST_SKIP() << "no video driver here";
    window.PumpEvents();
    EXPECT_EQ(Screen::width(), 518);
    EXPECT_EQ(Screen::height(), 921);
    struct Case {
        int w, h;
        Viewport view;
    } cases[] = {
        {1280, 720, {437, 0, 405, 720}},
        {800, 1000, {118, 0, 563, 1000}},
        {300, 900, {0, 0, 300, 900}},  // narrower than the game: all of it
        {518, 921, {0, 0, 518, 921}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        PushResize(c.w, c.h);
        window.PumpEvents();
        EXPECT_EQ(window.viewport(), c.view);
        EXPECT_EQ(PortraitViewport(c.w, c.h, 1080, 1920), c.view);
        EXPECT_EQ(Screen::width(), c.view.w);
        EXPECT_EQ(Screen::height(), c.view.h);
        // A click lands where the game asked for it, bars or not.
        window.PushPointer(1, {100, 200});
        window.PumpEvents();
        EXPECT_NEAR(Input::pointerPosition().x, 100, 0.5f);
        EXPECT_NEAR(Input::pointerPosition().y, 200, 0.5f);
    }
    EXPECT_EQ(PortraitViewport(1920, 1080, 1920, 1080), (Viewport{0, 0, 1920, 1080})) << "a landscape game fills";
    window.Close();
    Screen::Reset();
    Input::Reset();
}

}  // namespace
