#include "foundation/CsvReader.h"

#include "engine/core/Log.h"

namespace {

constexpr int kMaxReportedErrors = 20;

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Moves past one line end ("\n", "\r\n" or "\r") at `i`.
size_t SkipLineEnd(std::string_view t, size_t i) {
    if (i < t.size() && t[i] == '\r') ++i;
    if (i < t.size() && t[i] == '\n') ++i;
    return i;
}

size_t NextLineStart(std::string_view t, size_t i) {
    while (i < t.size() && !IsLineEnd(t[i])) ++i;
    return SkipLineEnd(t, i);
}

int LineOf(std::string_view t, size_t pos) {
    int line = 1;
    for (size_t k = 0; k < pos && k < t.size(); ++k) {
        if (t[k] == '\n' || (t[k] == '\r' && (k + 1 >= t.size() || t[k + 1] != '\n'))) ++line;
    }
    return line;
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text, const std::string& source) {
    std::vector<Row> rows;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    size_t i = 0;
    const size_t n = text.size();
    int errors = 0;
    // Every dropped row with an open quote rescans what follows it; past this
    // much rescanning the table is given up rather than read quadratically.
    size_t rescanned = 0;
    const size_t rescanLimit = 64 * n + 4096;
    while (i < n) {
        const size_t rowStart = i;
        if (text[i] == '#') {
            i = NextLineStart(text, i);
            continue;
        }
        if (IsLineEnd(text[i])) {
            i = SkipLineEnd(text, i);
            continue;
        }

        Row row;
        std::string field;
        bool bad = false;
        const char* why = "";
        bool rowDone = false;
        while (!rowDone) {
            field.clear();
            if (i < n && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    char c = text[i];
                    if (c == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            field.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (c == '\r') {
                        field.push_back('\n');
                        i = SkipLineEnd(text, i);
                        continue;
                    }
                    field.push_back(c);
                    ++i;
                }
                if (!closed) {
                    bad = true;
                    why = "a quote that never closes";
                    break;
                }
                if (i < n && text[i] != ',' && !IsLineEnd(text[i])) {
                    bad = true;
                    why = "text after a closing quote";
                    break;
                }
            } else {
                while (i < n && text[i] != ',' && !IsLineEnd(text[i])) field.push_back(text[i++]);
            }
            row.push_back(field);
            if (i < n && text[i] == ',') {
                ++i;
            } else {
                i = SkipLineEnd(text, i);
                rowDone = true;
            }
        }
        if (bad) {
            if (++errors <= kMaxReportedErrors)
                engine::Log::Error("CsvReader " + source + ": malformed row at line " +
                                   std::to_string(LineOf(text, rowStart)) + " (" + why + "), row dropped");
            // Resume at the line after the row's first line, so one stray
            // quote cannot swallow the rest of the table.
            rescanned += i - rowStart;
            i = NextLineStart(text, rowStart);
            if (rescanned > rescanLimit) {
                engine::Log::Error("CsvReader " + source + ": too many broken quotes, rest of the table dropped");
                break;
            }
            continue;
        }
        rows.push_back(std::move(row));
    }
    if (errors > kMaxReportedErrors)
        engine::Log::Error("CsvReader " + source + ": " + std::to_string(errors - kMaxReportedErrors) +
                           " more malformed rows dropped");
    return rows;
}
