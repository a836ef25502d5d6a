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
};

}  // namespace engine
