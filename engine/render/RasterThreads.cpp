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

// Workers sleep until a job is published, then claim its task numbers one at
// a time. The caller takes part and returns once every task has finished; it
// does not wait for workers that have not woken yet. A claim carries the job's
// generation, so a worker late for one job can never take a task of the next.
struct Pool {
    std::mutex runMutex;  // one Run at a time
    std::mutex m;
    std::condition_variable wake, done;
    std::vector<std::thread> workers;
    bool stop = false;
    // The current job, published under m.
    uint32_t generation = 0;
    const std::function<void(int)>* task = nullptr;
    int tasks = 0;
    // generation << 32 | the next task number.
    std::atomic<uint64_t> cursor{0};
    std::atomic<int> finished{0};
    pid_t owner = 0;

    // Runs tasks of job `gen` while any are left to claim.
    void Work(uint32_t gen, const std::function<void(int)>* t, int n) {
        for (;;) {
            uint64_t c = cursor.load(std::memory_order_acquire);
            do {
                if (static_cast<uint32_t>(c >> 32) != gen || static_cast<int>(c & 0xffffffffu) >= n) return;
            } while (!cursor.compare_exchange_weak(c, c + 1, std::memory_order_acq_rel));
            (*t)(static_cast<int>(c & 0xffffffffu));
            if (finished.fetch_add(1, std::memory_order_acq_rel) + 1 == n) {
                std::lock_guard<std::mutex> lk(m);
                done.notify_all();
            }
        }
    }

    void Loop(uint32_t seen) {
        for (;;) {
            const std::function<void(int)>* t;
            int n;
            {
                std::unique_lock<std::mutex> lk(m);
                wake.wait(lk, [&] { return stop || generation != seen; });
                if (stop) return;
                seen = generation;
                t = task;
                n = tasks;
            }
            Work(seen, t, n);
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
        uint32_t gen = generation;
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
    uint32_t gen;
    {
        std::lock_guard<std::mutex> lk(p.m);
        gen = ++p.generation;
        p.task = &task;
        p.tasks = n;
        p.finished.store(0, std::memory_order_relaxed);
        p.cursor.store(static_cast<uint64_t>(gen) << 32, std::memory_order_release);
    }
    p.wake.notify_all();
    p.Work(gen, &task, n);
    std::unique_lock<std::mutex> lk(p.m);
    p.done.wait(lk, [&] { return p.finished.load(std::memory_order_acquire) == n; });
}

}  // namespace engine
