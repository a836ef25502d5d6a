#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::atomic<bool> g_debugEnabled{true};
std::mutex g_sinkMutex;
Log::Sink g_sink;

thread_local bool t_inSink = false;

void Emit(LogLevel level, const std::string& line) {
    const char* tag = level == LogLevel::Debug ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    if (t_inSink) {
        // A sink that logs would wait on its own lock: its lines go to stderr.
        std::fprintf(stderr, "%s%s\n", tag, line.c_str());
        return;
    }
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink) {
        t_inSink = true;
        struct Leave {
            ~Leave() { t_inSink = false; }
        } leave;
        g_sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%s\n", tag, line.c_str());
}
}  // namespace

void Log::Debug(const std::string& line) {
    if (g_debugEnabled.load(std::memory_order_relaxed)) Emit(LogLevel::Debug, line);
}
void Log::Warning(const std::string& line) { Emit(LogLevel::Warning, line); }
void Log::Error(const std::string& line) { Emit(LogLevel::Error, line); }
void Log::SetDebugEnabled(bool on) { g_debugEnabled = on; }
bool Log::DebugEnabled() { return g_debugEnabled; }
void Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}

}  // namespace engine
