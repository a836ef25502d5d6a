#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"

namespace engine {

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& o) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: no display: ") + SDL_GetError());
        return false;
    }
    Screen::SetSize(o.width, o.height);
    scale_ = o.scale;
    if (scale_ <= 0) {
        SDL_Rect usable{0, 0, 1280, 800};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 800};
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
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    quit_ = false;
    shown_ = false;
    return true;
}

void Window::Close() {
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
}

bool Window::PumpEvents() {
    auto toScreen = [this](int x, int y) {
        return Vec2{x / scale_, Screen::height() - y / scale_};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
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
            if (InputField* f = InputField::focused()) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) f->Backspace();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                         e.key.keysym.sym == SDLK_ESCAPE)
                    f->DeactivateInputField();
                break;
            }
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                Input::PressBack();
            break;
        case SDL_TEXTINPUT:
            if (InputField* f = InputField::focused()) f->TypeText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The size the window was opened at maps back to the screen it
                // was opened for (dividing by the scale could lose a pixel).
                if (e.window.data1 == openedW_ && e.window.data2 == openedH_) {
                    Screen::SetSize(openedScreenW_, openedScreenH_);
                    break;
                }
                int w = std::max(1, static_cast<int>(std::lround(e.window.data1 / scale_)));
                int h = std::max(1, static_cast<int>(std::lround(e.window.data2 / scale_)));
                Screen::SetSize(w, h);
            }
            break;
        default: break;
        }
    }
    return !quit_;
}

void Window::Present(const Texture& frame) {
    if (!renderer_) return;
    if (!texture_ || texW_ != frame.width() || texH_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        texW_ = frame.width();
        texH_ = frame.height();
        if (!texture_) {
            Log::Error(std::string("Window: cannot make the frame texture: ") + SDL_GetError());
            return;
        }
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    shown_ = true;
}

bool Window::RunFrame(float dt) {
    bool open = PumpEvents();
    Engine::Get().Step(dt);
    Present(Renderer::Get().RenderFrame());
    return open;
}

bool Window::SaveShownFrame(const std::string& file) {
    if (!shown_) Present(Renderer::Get().RenderFrame());
    return Renderer::Get().frame().Save(file);
}

void Window::PushPointer(int phase, Vec2 screen) {
    if (!window_) {
        Log::Error("Window: a pointer event without an open window is dropped");
        return;
    }
    int x = static_cast<int>(std::lround(screen.x * scale_));
    int y = static_cast<int>(std::lround((Screen::height() - screen.y) * scale_));
    SDL_Event e{};
    if (phase == 1) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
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
    if (SDL_PushEvent(&e) != 1) Log::Error(std::string("Window: cannot queue a pointer event: ") + SDL_GetError());
}

int RunWindow(const WindowOptions& options) {
    Window window;
    if (!window.Open(options)) return 1;
    using clock = std::chrono::steady_clock;
    auto start = clock::now(), last = start;
    int frames = 0;
    while (window.PumpEvents()) {
        auto now = clock::now();
        float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.f, 0.1f);
        last = now;
        Engine::Get().Step(dt);
        window.Present(Renderer::Get().RenderFrame());
        ++frames;
        double elapsed = std::chrono::duration<double>(clock::now() - start).count();
        if (options.maxFrames > 0 && frames >= options.maxFrames) break;
        if (options.maxSeconds > 0 && elapsed >= options.maxSeconds) break;
    }
    if (!options.saveLastFrame.empty()) Renderer::Get().frame().Save(options.saveLastFrame);
    Log::Debug(Log::Cat("Window: closed after ", frames, " frames"));
    return 0;
}

}  // namespace engine
