/*
 * Holds a mutex-guarded queue that lets other threads hand work to the thread that calls Drain.
 * Post adds an action and then calls the wake handler; Drain takes the whole batch and runs it.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::mutex g_wakeMutex;
std::function<void()> g_wake;
}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_queue.push_back(std::move(action));
    }
    // The queue lock is already released, so the handler itself may call Pending.
    std::lock_guard<std::mutex> lock(g_wakeMutex);
    if (g_wake) g_wake();
}

void MainThread::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(g_wakeMutex);
    g_wake = std::move(wake);
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Swapped out so actions run unlocked and may Post; one that throws does not stop those
        // after it.
        batch.swap(g_queue);
    }
    for (auto& a : batch) {
        try {
            a();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread action threw: ") + e.what());
        } catch (...) {
            Log::Error("main-thread action threw an unknown exception");
        }
    }
}

void MainThread::Clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.clear();
}

size_t MainThread::Pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_queue.size();
}

}  // namespace engine
