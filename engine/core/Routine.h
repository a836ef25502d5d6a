#pragma once
// Resumable per-frame routines on C++20 coroutines.
//
//   Routine Blink() {
//       co_await WaitSeconds(0.5f);   // scaled time
//       co_await NextFrame();
//       co_await WaitUntil([this] { return ready; });
//   }
//   StartRoutine(Blink());
//
// A routine belongs to the component that started it and is stopped when that
// component's object is deactivated or destroyed; a stopped routine is never
// resumed again and its frame is freed by the engine (by the end of the frame,
// before the objects destroyed in it). Routines resume after the frame's
// timed calls; every wait lasts into a later frame, even one whose condition
// already holds.
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

struct RoutineState final : Object {
    Ref<Component> owner;
    std::coroutine_handle<> handle;
    std::function<bool()> ready;  // wait condition; null = run next frame
    // For waits on a clock: when the condition comes true (scaled or real
    // seconds), so that an idle loop can sleep until then; below 0: unknown.
    double wakeScaled = -1, wakeReal = -1;
    long long suspendedFrame = 0;  // frame of the last suspension
    bool running = false;
    bool cancelled = false;
    bool done = false;
    ~RoutineState() override {
        if (handle) handle.destroy();
    }
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static void Set(Routine::Handle h, std::function<bool()> cond, double wakeScaled = -1, double wakeReal = -1) {
        if (RoutineState* s = h.promise().state) {
            s->ready = std::move(cond);
            s->wakeScaled = wakeScaled;
            s->wakeReal = wakeReal;
        }
    }
};
double ScaledNow();
double RealNow();
long long FrameNow();
}  // namespace detail

// Resumes in the next frame.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const {
        long long f = detail::FrameNow();
        Set(h, [f] { return detail::FrameNow() > f; });
    }
};

// Resumes after `n` frames (n <= 0 behaves like one).
struct WaitFrames : detail::WaitBase {
    int n;
    explicit WaitFrames(int frames) : n(frames < 1 ? 1 : frames) {}
    void await_suspend(Routine::Handle h) const {
        long long target = detail::FrameNow() + n;
        Set(h, [target] { return detail::FrameNow() >= target; });
    }
};

// Resumes once `seconds` of scaled time have passed (never while the time
// scale stays 0).
struct WaitSeconds : detail::WaitBase {
    double s;
    explicit WaitSeconds(double seconds) : s(seconds) {}
    void await_suspend(Routine::Handle h) const {
        double target = detail::ScaledNow() + s;
        Set(h, [target] { return detail::ScaledNow() + 1e-7 >= target; }, target);
    }
};

// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitRealSeconds : detail::WaitBase {
    double s;
    explicit WaitRealSeconds(double seconds) : s(seconds) {}
    void await_suspend(Routine::Handle h) const {
        double target = detail::RealNow() + s;
        Set(h, [target] { return detail::RealNow() + 1e-7 >= target; }, -1, target);
    }
};

// Resumes in the first frame where `cond` answers true (tested every frame).
struct WaitUntil : detail::WaitBase {
    std::function<bool()> cond;
    explicit WaitUntil(std::function<bool()> c) : cond(std::move(c)) {}
    void await_suspend(Routine::Handle h) const { Set(h, cond); }
};

}  // namespace engine
