#pragma once
// Actions queued from any thread, run on the main thread at the start of the
// next frame, in the order they were queued.
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> action);
    // Runs what is queued now; actions queued meanwhile wait for the next call.
    static void Drain();
    static void Clear();
    static size_t Pending();
    // Called (on the posting thread) after every Post, so that a main loop
    // asleep until its next event wakes up; null: nothing is called.
    static void SetWakeHandler(std::function<void()> wake);
};

}  // namespace engine
