#pragma once
// Two log channels: the debug log, which the game may switch off for the whole
// run, and the error channel (errors and bad input), which that switch never
// silences. Both can be captured, so tests can read what was said.
#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);

    // The debug switch: off silences Debug lines only.
    static void SetDebugEnabled(bool on);
    static bool DebugEnabled();

    // Replaces the default sink (stderr). Pass nullptr to restore it.
    static void SetSink(Sink sink);

    // Outside text made safe for a log line: control characters (escape
    // sequences, line breaks) and bidirectional controls written as \xNN or
    // \u{NNNN}, bytes that are not UTF-8 as \xNN, and anything past
    // `maxBytes` cut off with a note of the full length.
    static constexpr size_t kQuoteLimit = 200;
    static std::string Quote(const std::string& text, size_t maxBytes = kQuoteLimit);

    // Builds a line from any streamable values: Log::Debug(Log::Cat("a=", 1)).
    template <typename... Args>
    static std::string Cat(const Args&... args) {
        std::ostringstream os;
        (os << ... << args);
        return os.str();
    }
};

}  // namespace engine
