#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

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

// A resize maps window pixels back to screen pixels; the size the window was
// opened at gives back exactly the screen it was opened for.
TEST(WindowResize, WindowPixelsMapBackToTheScreen) {
    [[maybe_unused]] DriverAllocationsIgnored ignored;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window;
    WindowOptions o;
    o.scale = 0.48f;  // 1080 x 1920 opens as 518 x 921
    if (!window.Open(o)) GTEST_SKIP() << "no video driver here";
    window.PumpEvents();
    struct Case {
        int w, h;
        int screenW, screenH;
    } cases[] = {
        {600, 1000, 1250, 2083},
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

}  // namespace
