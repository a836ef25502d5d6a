#pragma once
// The small pool of threads that draws frames in bands. The count comes from
// TM_RENDER_THREADS (1 draws on the calling thread alone), by default the
// machine's hardware threads but at most 8. Threads start on first use and
// wait between frames; tasks run only rasteriser code, never game code.
#include <functional>

namespace engine {

class RasterThreads {
public:
    // Threads a frame is drawn with, the caller included (at least 1).
    static int Count();
    // Overrides the count (tests, tools); 0 returns to the default.
    static void SetCount(int n);
    // TM_RENDER_THREADS when set to a number from 1 to 64, else min(hardware threads, 8).
    static int DefaultCount();
    // Runs task(0) .. task(n - 1) spread over the threads, the caller taking
    // part, and returns when every one has finished. Calls from several
    // threads at once take turns.
    static void Run(int n, const std::function<void(int)>& task);
};

}  // namespace engine
