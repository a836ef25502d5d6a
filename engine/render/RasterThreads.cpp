#include "engine/render/RasterThreads.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxThreads = 64;

// Workers wait for a new generation, take task numbers from a shared counter
// until none are left, and report back; the caller waits for every worker to
// report, so nothing of a job is touched after Run returns.
struct Pool {
    std::mutex runMutex;  // one Run at a time
    std::mutex m;
    std::condition_variable wake, done;
    std::vector<std::thread> workers;
    uint64_t generation = 0;
    bool stop = false;
    const std::function<void(int)>* task = nullptr;
    int tasks = 0;
    std::atomic<int> next{0};
    int busy = 0;
    pid_t owner = 0;

    void Drain() {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < tasks;
             i = next.fetch_add(1, std::memory_order_relaxed))
            (*task)(i);
    }

    void Loop(uint64_t seen) {
        for (;;) {
            std::unique_lock<std::mutex> lk(m);
            wake.wait(lk, [&] { return stop || generation != seen; });
            if (stop) return;
            seen = generation;
            lk.unlock();
            Drain();
            lk.lock();
            if (--busy == 0) done.notify_all();
        }
    }

    void Resize(int count) {
        if (!workers.empty()) {
            {
                std::lock_guard<std::mutex> lk(m);
                stop = true;
            }
            wake.notify_all();
            for (auto& t : workers) t.join();
            workers.clear();
            stop = false;
        }
        owner = getpid();
        uint64_t gen = generation;
        for (int i = 0; i < count; ++i) workers.emplace_back([this, gen] { Loop(gen); });
    }
};

// Never destroyed: workers may still be waiting when the program exits, and a
// forked child has none of them to join.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::atomic<int> g_override{0};

}  // namespace

int RasterThreads::DefaultCount() {
    static const int count = [] {
        unsigned hw = std::thread::hardware_concurrency();
        int fallback = std::clamp(static_cast<int>(hw == 0 ? 1 : hw), 1, 8);
        const char* env = std::getenv("TM_RENDER_THREADS");
        if (!env || !*env) return fallback;
        char* end = nullptr;
        long v = std::strtol(env, &end, 10);
        if (end == env || *end != '\0' || v < 1 || v > kMaxThreads) {
            Log::Error(std::string("TM_RENDER_THREADS: expected a number from 1 to 64, got \"") + env +
                       "\"; using " + std::to_string(fallback));
            return fallback;
        }
        return static_cast<int>(v);
    }();
    return count;
}

int RasterThreads::Count() {
    int o = g_override.load(std::memory_order_relaxed);
    return o > 0 ? o : DefaultCount();
}

void RasterThreads::SetCount(int n) { g_override.store(std::clamp(n, 0, kMaxThreads), std::memory_order_relaxed); }

void RasterThreads::Run(int n, const std::function<void(int)>& task) {
    if (n <= 0) return;
    const int threads = std::min(Count(), n);
    Pool& p = ThePool();
    std::unique_lock<std::mutex> run(p.runMutex);
    // A forked child has no workers: it draws alone.
    const bool forked = !p.workers.empty() && p.owner != getpid();
    if (threads <= 1 || forked) {
        for (int i = 0; i < n; ++i) task(i);
        return;
    }
    const int wanted = Count() - 1;
    if (static_cast<int>(p.workers.size()) != wanted) p.Resize(wanted);
    {
        std::lock_guard<std::mutex> lk(p.m);
        p.task = &task;
        p.tasks = n;
        p.next.store(0, std::memory_order_relaxed);
        p.busy = static_cast<int>(p.workers.size());
        ++p.generation;
    }
    p.wake.notify_all();
    p.Drain();
    std::unique_lock<std::mutex> lk(p.m);
    p.done.wait(lk, [&] { return p.busy == 0; });
    p.task = nullptr;
}

}  // namespace engine
