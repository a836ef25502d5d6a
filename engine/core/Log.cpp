#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "engine/core/Utf8.h"

namespace engine {
namespace {
std::atomic<bool> g_debugEnabled{true};
std::mutex g_sinkMutex;
Log::Sink g_sink;

thread_local bool t_inSink = false;

// For the terminal: a control character other than a line break or a tab
// (an escape sequence in text that came from outside) is written as \xNN.
std::string ForTerminal(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (unsigned char c : line) {
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void Emit(LogLevel level, const std::string& line) {
    const char* tag = level == LogLevel::Debug ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    if (t_inSink) {
        // A sink that logs would wait on its own lock: its lines go to stderr.
        std::fprintf(stderr, "%s%s\n", tag, ForTerminal(line).c_str());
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
    std::fprintf(stderr, "%s%s\n", tag, ForTerminal(line).c_str());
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

std::string Log::Quote(const std::string& text, size_t maxBytes) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    const auto* stop = p + std::min(text.size(), maxBytes);
    char buf[16];
    while (p < stop) {
        uint32_t cp = 0;
        size_t n = utf8::SequenceLength(p, end, cp);
        if (n == 0 || (n == 1 && utf8::IsControl(cp))) {
            std::snprintf(buf, sizeof buf, "\\x%02X", *p);
            out += buf;
            ++p;
        } else if (utf8::IsControl(cp) || utf8::IsBidiControl(cp)) {
            std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(cp));
            out += buf;
            p += n;
        } else {
            if (p + n > stop) break;  // a character cut by the limit is left out whole
            out.append(reinterpret_cast<const char*>(p), n);
            p += n;
        }
    }
    if (text.size() > maxBytes) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace engine
