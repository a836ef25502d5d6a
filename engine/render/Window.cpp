/*
 * Opens an SDL window, turns its events into Input calls and shows the renderer's frames in it,
 * through either the window surface or an SDL renderer. Open picks that path and then lays the
 * window out; the resulting viewport and scale serve both pointer mapping and presenting. Two
 * flags, shown_ and stale_, decide whether a frame can be skipped or must be drawn in full.
 * RunWindow is the main loop: it pumps events, steps the engine, renders, presents, and then
 * either paces itself to the next frame or sleeps until an event or due work.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Frames are paced to this when nothing else (vsync) paces them.
constexpr double kFramePeriod = 1.0 / 60.0;
// Longest sleep of an idle loop: game code polling in Update still sees time
// pass, a few times a second.
constexpr double kIdleWakeSeconds = 0.25;

// A GPU can only answer where the kernel offers a render node.
bool HasRenderNode() {
    // With the error_code overload a missing /dev/dri yields an empty range instead of an
    // exception, and the answer is false.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// The OpenGL driver's own name, when the renderer runs on OpenGL.
std::string GlRendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    // Comparing six characters also accepts SDL's "opengles" and "opengles2" drivers. Other
    // drivers give an empty name.
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Looks for known software rasterizers anywhere in the driver's name, case-sensitively. An empty
// name matches none of them and so counts as hardware.
bool SoftwareDriver(const std::string& glName) {
    for (const char* s : {"llvmpipe", "softpipe", "Software", "SWR", "swrast"})
        if (glName.find(s) != std::string::npos) return true;
    return false;
}

}  // namespace

// Only portrait and square shapes get bars, and only at the sides; a landscape shape fills the
// window. A 1080 x 1920 shape in a 1600 x 960 window gives maxW = 960 * 1080 / 1920 = 540 and a
// left edge of (1600 - 540) / 2 = 530. A window no wider than maxW is used whole, without bars
// above and below. Window sizes are raised to at least 1, so the viewport is never empty.
Viewport PortraitViewport(int windowW, int windowH, int shapeW, int shapeH) {
    windowW = std::max(1, windowW);
    windowH = std::max(1, windowH);
    if (shapeW <= 0 || shapeH <= 0 || shapeW > shapeH) return {0, 0, windowW, windowH};
    const int maxW = std::max(1, static_cast<int>(std::lround(static_cast<double>(windowH) * shapeW / shapeH)));
    if (windowW <= maxW) return {0, 0, windowW, windowH};
    return {(windowW - maxW) / 2, 0, maxW, windowH};
}

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& o) {
    // Opening again first releases the earlier window, which keeps each start of the video
    // subsystem paired with one quit.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: no display: ") + SDL_GetError());
        return false;
    }
    shapeW_ = std::max(1, o.width);
    shapeH_ = std::max(1, o.height);
    fixedScreen_ = o.fixedScreen;
    Screen::SetSize(o.width, o.height);
    scale_ = o.scale;
    if (scale_ <= 0) {
        SDL_Rect usable{0, 0, 1280, 800};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 800};
        // Picks the largest scale that fits 90% of the usable desktop, and never enlarges. A 1080
        // x 1920 screen on 1280 x 800 gives min(1, 1.07, 0.375) = 0.375, so the window is 405 x
        // 720.
        scale_ = std::min({1.f, 0.9f * usable.w / Screen::width(), 0.9f * usable.h / Screen::height()});
        if (scale_ <= 0) scale_ = 1;
    }
    int ww = std::max(1, static_cast<int>(Screen::width() * scale_));
    int wh = std::max(1, static_cast<int>(Screen::height() * scale_));
    openedW_ = ww;
    openedH_ = wh;
    openedScreenW_ = Screen::width();
    openedScreenH_ = Screen::height();
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        // Close quits the subsystem only when there is a window, so this path has to do it itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (!OpenPresenter(o)) {
        Close();
        return false;
    }
    // The game sees the window's pixels as its screen, unless it keeps its own.
    if (!fixedScreen_) scale_ = 1;
    // The window system may grant another size than the one asked for, so the layout uses the real
    // one. This has to follow the final choice of scale_, which Relayout divides by.
    int w = ww, h = wh;
    SDL_GetWindowSize(window_, &w, &h);
    Relayout(w, h);
    quit_ = false;
    shown_ = false;
    return true;
}

bool Window::OpenPresenter(const WindowOptions& o) {
    const char* want = std::getenv("TM_WINDOW_PRESENT");  // "surface" or "gpu" overrides the choice
    const std::string choice = want ? want : "";
    const bool node = HasRenderNode();
    std::string why;
    // The accelerated renderer is tried when "gpu" asks for it, or when a render node exists and
    // "surface" was not asked for. Only an explicit "gpu" accepts a driver that draws in software.
    // In the other cases why carries the reason into the log line of the surface path.
    if (choice == "gpu" || (choice != "surface" && node)) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (renderer_) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer_, &info);
            const std::string gl = GlRendererName(renderer_);
            const bool software = (info.flags & SDL_RENDERER_SOFTWARE) || SoftwareDriver(gl);
            if (!software || choice == "gpu") {
                surfacePath_ = false;
                // SDL reads this hint when a texture is created, so setting it here is in time for
                // the one PresentToRenderer makes later.
                SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
                Log::Debug(Log::Cat("Window: presenting through the accelerated renderer (", info.name ? info.name : "?",
                                    gl.empty() ? "" : ", " + gl, ")"));
                return true;
            }
            why = "the GPU driver draws in software (" + gl + ")";
            // The renderer must be gone before the window surface is requested, because SDL does
            // not allow both on one window.
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        } else {
            why = std::string("no accelerated renderer: ") + SDL_GetError();
        }
    } else {
        why = choice == "surface" ? "asked by TM_WINDOW_PRESENT" : "no GPU render node";
    }
    // The display's own shared memory, not a texture of a (possibly
    // software) GL driver behind the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window_)) {
        surfacePath_ = true;
        Log::Debug("Window: presenting through the window surface (" + why + ")");
        return true;
    }
    const std::string surfaceError = SDL_GetError();
    // Last resort: SDL's own software renderer, which then uses the same PresentToRenderer path as
    // a GPU.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error("Window: no window surface (" + surfaceError + ") and no renderer: " + SDL_GetError());
        return false;
    }
    surfacePath_ = false;
    Log::Debug("Window: presenting through the software renderer (no window surface: " + surfaceError + ")");
    return true;
}

void Window::Close() {
    // The texture belongs to the renderer and the renderer draws to the window, so they are
    // destroyed in that order. The pointers are nulled afterwards, which makes a second call do
    // nothing but reset the flags.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    texW_ = texH_ = 0;
    shown_ = false;
    stale_ = true;
}

void Window::Relayout(int windowW, int windowH) {
    view_ = PortraitViewport(windowW, windowH, shapeW_, shapeH_);
    // A new viewport moves the bars and the picture, so the next Present has to redraw the whole
    // window even if no row changed.
    stale_ = true;
    if (!fixedScreen_) {
        Screen::SetSize(view_.w, view_.h);
        return;
    }
    // The size the window was opened at maps back to the screen it was
    // opened for (dividing by the scale could lose a pixel).
    if (windowW == openedW_ && windowH == openedH_) {
        Screen::SetSize(openedScreenW_, openedScreenH_);
        return;
    }
    // The scale stays fixed and the screen size follows the window. With scale 0.375, a viewport
    // of 338 x 600 gives a screen of 901 x 1600.
    Screen::SetSize(std::max(1, static_cast<int>(std::lround(view_.w / scale_))),
                    std::max(1, static_cast<int>(std::lround(view_.h / scale_))));
}

bool Window::PumpEvents() {
    // Window y grows downwards and screen y upwards, hence the subtraction from the height. With
    // scale_ 0.5, screen height 1000 and the viewport at (30, 0), window point (130, 100) becomes
    // (200, 800). The members are read at each call, so events queued after a resize already use
    // the new layout.
    auto toScreen = [this](int x, int y) {
        return Vec2{(x - view_.x) / scale_, Screen::height() - (y - view_.y) / scale_};
    };
    hadEvents_ = false;
    if (cursorShown_ != Input::cursorVisible()) {
        cursorShown_ = Input::cursorVisible();
        SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Any event counts, including the wake event that RunWindow's handler posts, so the loop
        // does not go idle in the frame that follows one.
        hadEvents_ = true;
        switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID;
            // the pointer cases leave those out.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                Input::PointerDown(toScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                Input::PointerUp(toScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
            // While a text field has the focus, keys act on the text alone: Escape ends the entry
            // and does not also count as back. Repeats are let through here, so holding Backspace
            // goes on deleting.
            if (Input::textEntryFocused()) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::TextBackspace();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                         e.key.keysym.sym == SDLK_ESCAPE)
                    Input::EndTextEntry();
                break;
            }
            // Ignoring repeats makes a held key count as one back press.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                Input::PressBack();
            break;
        case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
        case SDL_WINDOWEVENT:
            // SDL sends this event for resizes by the user and by the program alike, so a call to
            // Resize takes effect on the layout here.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Relayout(e.window.data1, e.window.data2);
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) stale_ = true;
            break;
        default: break;
        }
    }
    return !quit_;
}

void Window::WaitForEvent(double seconds) {
    // Written as a negated comparison so that NaN returns as well as zero and negative values.
    if (!(seconds > 0)) return;
    const double ms = std::min(seconds * 1000.0, static_cast<double>(INT_MAX));
    // Rounding up keeps a wait of a fraction of a millisecond from becoming zero and turning the
    // loop into a busy one. The null event pointer leaves the event in the queue for PumpEvents to
    // handle. An infinite wait has already been cut to INT_MAX milliseconds.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(ms))));
}

bool Window::Present(const Texture& frame, const std::vector<RowSpan>& changed) {
    if (!window_) return false;
    // An unchanged frame is skipped only if the window already shows one and nothing made it
    // stale. RunWindow takes the false result as a sign that it may go idle.
    if (shown_ && !stale_ && changed.empty()) return false;
    bool ok = surfacePath_ ? PresentToSurface(frame, changed) : PresentToRenderer(frame);
    if (ok) {
        shown_ = true;
        stale_ = false;
    }
    return ok;
}

bool Window::PresentToSurface(const Texture& frame, const std::vector<RowSpan>& changed) {
    // Fetched anew each time, since a resize invalidates the surface SDL handed out before.
    SDL_Surface* dst = SDL_GetWindowSurface(window_);
    if (!dst) {
        Log::Error(std::string("Window: no window surface: ") + SDL_GetError());
        return false;
    }
    const int W = frame.width(), H = frame.height();
    // This surface borrows the frame's pixels without copying them, so the frame must outlive it.
    // It is only read from, which is why casting away const does no harm, and freeing it leaves
    // the pixels alone.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.pixels().data()), W, H, 32,
                                                          W * 4, SDL_PIXELFORMAT_RGBA32);
    if (!src) {
        Log::Error(std::string("Window: cannot wrap the frame: ") + SDL_GetError());
        return false;
    }
    // SDL blends surfaces that have alpha by default, which would mix translucent frame pixels
    // with what the window showed before.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    // Partial updates need frame rows and window rows to match exactly; a scaled frame is redrawn
    // whole each time.
    const bool oneToOne = W == view_.w && H == view_.h;
    std::vector<SDL_Rect> rects;
    if (stale_ || !shown_ || !oneToOne) {
        // The whole window: bars, and the frame scaled into its strip when it
        // is not the strip's size.
        SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 0, 0, 0));
        SDL_Rect to{view_.x, view_.y, view_.w, view_.h};
        if (oneToOne) SDL_BlitSurface(src, nullptr, dst, &to);
        else SDL_BlitScaled(src, nullptr, dst, &to);
        rects.push_back({0, 0, dst->w, dst->h});
    } else {
        for (const RowSpan& s : changed) {
            // Spans count rows from the bottom with y1 exclusive, while SDL counts from the top.
            // For H = 100 a span from 10 to 30 starts at top = 70 and covers 20 rows.
            const int top = H - s.y1, rows = s.y1 - s.y0;
            SDL_Rect from{0, top, W, rows};
            SDL_Rect to{view_.x, view_.y + top, W, rows};
            SDL_BlitSurface(src, &from, dst, &to);
            rects.push_back({view_.x, view_.y + top, W, rows});
        }
    }
    SDL_FreeSurface(src);
    if (rects.empty()) return false;
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
        Log::Error(std::string("Window: cannot show the frame: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Window::PresentToRenderer(const Texture& frame) {
    // The streaming texture is kept from frame to frame and remade only when the frame's size
    // changes. After a failed creation it is null, so the next call tries again.
    if (!texture_ || texW_ != frame.width() || texH_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        texW_ = frame.width();
        texH_ = frame.height();
        if (!texture_) {
            Log::Error(std::string("Window: cannot make the frame texture: ") + SDL_GetError());
            return false;
        }
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    // The whole target is cleared and drawn each time, because SDL does not promise that the back
    // buffer keeps its content after a present. That is also why this path takes no list of
    // changed rows.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect to{view_.x, view_.y, view_.w, view_.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
    return true;
}

bool Window::RunFrame(float dt) {
    // Events come first so that input reaches the game in this same step. A quit request is only
    // reported: the frame is still stepped and presented before false is returned.
    bool open = PumpEvents();
    Engine::Get().Step(dt);
    const Texture& frame = Renderer::Get().RenderFrame();
    Present(frame, Renderer::Get().changedRows());
    return open;
}

bool Window::SaveShownFrame(const std::string& file) {
    // Renders only if the window has not shown a frame since it was opened; otherwise the frame
    // the renderer already holds is saved as it is.
    if (!shown_) Present(Renderer::Get().RenderFrame(), Renderer::Get().changedRows());
    return Renderer::Get().frame().Save(file);
}

// Saves what the window holds, bars and scaling included, whereas SaveShownFrame saves the
// renderer's frame. The surface path converts the window surface, and the renderer path reads the
// pixels back.
bool Window::SaveWindowPicture(const std::string& file) {
    if (!window_) return false;
    if (!shown_) Present(Renderer::Get().RenderFrame(), Renderer::Get().changedRows());
    std::shared_ptr<Texture> picture;
    if (surfacePath_) {
        SDL_Surface* dst = SDL_GetWindowSurface(window_);
        SDL_Surface* rgba = dst ? SDL_ConvertSurfaceFormat(dst, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba) {
            std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
            // Copied row by row because a surface's pitch may be larger than its width times four.
            for (int y = 0; y < rgba->h; ++y)
                std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4,
                            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                            static_cast<size_t>(rgba->w) * 4);
            picture = Texture::FromRGBA(rgba->w, rgba->h, px);
            SDL_FreeSurface(rgba);
        }
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // The lower limit of 1 keeps the buffer from being empty when the output size is unknown
        // or zero.
        std::vector<uint8_t> px(static_cast<size_t>(std::max(w, 1)) * std::max(h, 1) * 4);
        if (w > 0 && h > 0 && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) == 0)
            picture = Texture::FromRGBA(w, h, px);
    }
    if (!picture) {
        Log::Error(std::string("Window: cannot read the window's picture: ") + SDL_GetError());
        return false;
    }
    // The alpha bytes read back need not mean anything for a window, so the picture is made opaque
    // before saving.
    for (size_t i = 3; i < picture->pixels().size(); i += 4) picture->pixels()[i] = 255;
    return picture->Save(file);
}

// Phase 0 is a press, 1 a move and any other value a release. The position is mapped by the
// inverse of the formula in PumpEvents, and the event goes through SDL's queue, so it reaches
// Input only at the next pump, in order with real events. With scale_ 0.5, screen height 1000 and
// the viewport at (30, 0), screen point (200, 800) becomes window point (130, 100).
void Window::PushPointer(int phase, Vec2 screen) {
    if (!window_) {
        Log::Error("Window: a pointer event without an open window is dropped");
        return;
    }
    int x = view_.x + static_cast<int>(std::lround(screen.x * scale_));
    int y = view_.y + static_cast<int>(std::lround((Screen::height() - screen.y) * scale_));
    SDL_Event e{};
    if (phase == 1) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
        // Mouse 0 differs from SDL_TOUCH_MOUSEID, so PumpEvents lets the event through.
        e.motion.which = 0;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = phase == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = phase == 0 ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    e.common.timestamp = SDL_GetTicks();
    // SDL returns 1 only when the event was queued; 0 means an event filter dropped it, and a
    // negative value is an error.
    if (SDL_PushEvent(&e) != 1) Log::Error(std::string("Window: cannot queue a pointer event: ") + SDL_GetError());
}

void Window::Resize(int w, int h) {
    if (!window_) return;
    // The viewport and screen size change only once the resulting size event is pumped.
    SDL_SetWindowSize(window_, std::max(1, w), std::max(1, h));
}

// Returns 1 when the window cannot be opened and 0 however the loop ends. The window is closed by
// its destructor on return.
int RunWindow(const WindowOptions& options) {
    Window window;
    if (!window.Open(options)) return 1;
    // Work posted from other threads wakes a sleeping loop.
    MainThread::SetWakeHandler([] {
        // SDL_PushEvent may be called from any thread. The event carries no data; its arrival is
        // enough to end WaitForEvent.
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    });
    using clock = std::chrono::steady_clock;
    auto start = clock::now(), last = start;
    const double startGameTime = Engine::Get().unscaledTime();
    int frames = 0, shown = 0;
    bool idle = false;
    while (true) {
        if (idle) window.WaitForEvent(std::min(Engine::Get().SecondsUntilWork(), kIdleWakeSeconds));
        if (!window.PumpEvents()) break;
        auto now = clock::now();
        // After an idle sleep the frame covers the whole sleep, so that scaled
        // time, timed calls and routines keep their timings.
        const float maxDt = idle ? static_cast<float>(kIdleWakeSeconds + 0.1) : 0.1f;
        // A busy frame that stalls for 2 s advances the game by only 0.1 s. After an idle wait the
        // limit is 0.25 + 0.1 = 0.35 s, which covers the longest sleep.
        float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.f, maxDt);
        last = now;
        Engine::Get().Step(dt);
        const Texture& frame = Renderer::Get().RenderFrame();
        const bool presented = window.Present(frame, Renderer::Get().changedRows());
        if (presented) ++shown;
        ++frames;
        // Nothing new shown, no input, nothing due in the next frame: sleep.
        idle = !presented && !window.hadEvents() && Engine::Get().SecondsUntilWork() > kFramePeriod;
        double elapsed = std::chrono::duration<double>(clock::now() - start).count();
        if (options.maxFrames > 0 && frames >= options.maxFrames) break;
        // The limit is meant in game time, which can lag behind the clock because dt is capped.
        // The second test bounds the real time: with maxSeconds = 5 the loop ends after 50 s at
        // the latest, give or take a frame.
        if (options.maxSeconds > 0 && (Engine::Get().unscaledTime() - startGameTime >= options.maxSeconds ||
                                       elapsed >= 10 * options.maxSeconds)) {
            if (elapsed >= 10 * options.maxSeconds) Log::Warning("Window: the game ran too slowly to reach its time");
            break;
        }
        if (!idle) {
            // Paced to the frame rate: the window surface has no vsync.
            const auto next = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kFramePeriod));
            if (clock::now() < next) std::this_thread::sleep_until(next);
        }
    }
    // Removed before the window's destructor shuts down SDL video, so later posts no longer push
    // events.
    MainThread::SetWakeHandler(nullptr);
    if (!options.saveLastFrame.empty()) {
        // Saved at the game's own size, as headless frames are.
        if (Screen::width() != options.width || Screen::height() != options.height)
            Screen::SetSize(options.width, options.height);
        // Renders once more without stepping the engine, so the picture shows the game's last
        // state at the requested size.
        Renderer::Get().RenderFrame().Save(options.saveLastFrame);
    }
    Log::Debug(Log::Cat("Window: closed after ", frames, " frames, ", shown, " of them shown"));
    return 0;
}

}  // namespace engine
