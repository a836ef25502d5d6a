#include "foundation/CsvReader.h"

#include <csv.h>

#include "engine/core/Log.h"

// The fields are parsed by libcsv in strict mode; this file adds what the
// language tables need around it: the byte-order mark, "#" comment lines,
// a quote inside a bare field taken as text, line breaks inside quotes read
// as "\n", and malformed rows dropped one line at a time so that one stray
// quote cannot swallow the rest of the table.
namespace {

constexpr int kMaxReportedErrors = 20;
constexpr unsigned char kStrict = CSV_STRICT | CSV_STRICT_FINI;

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

// Spaces are data: nothing is trimmed from bare fields.
int NoSpace(unsigned char) { return 0; }

struct RowBuilder {
    CsvReader::Row row;
    bool done = false;
};

void OnField(void* data, size_t size, void* user) {
    auto* b = static_cast<RowBuilder*>(user);
    const char* s = static_cast<const char*>(data);
    std::string field;
    field.reserve(size);
    for (size_t k = 0; k < size; ++k) {
        if (s[k] != '\r') {
            field.push_back(s[k]);
        } else {  // CR and CRLF inside quotes become LF
            field.push_back('\n');
            if (k + 1 < size && s[k + 1] == '\n') ++k;
        }
    }
    b->row.push_back(std::move(field));
}

void OnRowEnd(int, void* user) { static_cast<RowBuilder*>(user)->done = true; }

class Parser {
public:
    Parser() {
        csv_init(&p_, kStrict);
        csv_set_space_func(&p_, NoSpace);
    }
    ~Parser() { csv_free(&p_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Feeds one line (its line end included). Strict mode refuses a quote
    // inside a bare field; that quote is fed again in lenient mode, where it
    // is text. False with `why` set on any other error.
    bool Feed(std::string_view piece, RowBuilder& b, const char*& why) {
        while (!piece.empty()) {
            const size_t used = csv_parse(&p_, piece.data(), piece.size(), OnField, OnRowEnd, &b);
            piece.remove_prefix(used);
            if (piece.empty()) break;
            if (csv_error(&p_) != CSV_EPARSE) {
                why = csv_strerror(csv_error(&p_));
                return false;
            }
            if (piece[0] != '"') {
                why = "text after a closing quote";
                return false;
            }
            csv_set_opts(&p_, 0);
            piece.remove_prefix(csv_parse(&p_, piece.data(), 1, OnField, OnRowEnd, &b));
            csv_set_opts(&p_, kStrict);
        }
        return true;
    }
    // Ends the text: the last row when it has no line end. False when a
    // quoted field never closes.
    bool Finish(RowBuilder& b) { return csv_fini(&p_, OnField, OnRowEnd, &b) == 0; }
    // Forgets a half-read row (leniently, as a strict finish refuses an
    // open quote and keeps it).
    void Reset() {
        csv_set_opts(&p_, 0);
        csv_fini(&p_, nullptr, nullptr, nullptr);
        csv_set_opts(&p_, kStrict);
    }

private:
    csv_parser p_{};
};

}  // namespace

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text, const std::string& source) {
    std::vector<Row> rows;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    const size_t n = text.size();
    Parser parser;
    RowBuilder builder;
    int errors = 0;
    // Every dropped row with an open quote rescans what follows it; past this
    // much rescanning the table is given up rather than read quadratically.
    size_t rescanned = 0;
    const size_t rescanLimit = 64 * n + 4096;
    size_t rowStart = 0;
    bool inRow = false;  // a quoted field goes on past the line just fed
    size_t i = 0;
    auto drop = [&](size_t reached, const char* why) {
        if (++errors <= kMaxReportedErrors)
            engine::Log::Error("CsvReader " + source + ": malformed row at line " +
                               std::to_string(LineOf(text, rowStart)) + " (" + why + "), row dropped");
        parser.Reset();
        builder = RowBuilder{};
        inRow = false;
        // Resume at the line after the row's first line.
        rescanned += reached - rowStart;
        i = NextLineStart(text, rowStart);
        if (rescanned <= rescanLimit) return true;
        engine::Log::Error("CsvReader " + source + ": too many broken quotes, rest of the table dropped");
        return false;
    };
    while (true) {
        if (i >= n) {
            if (!inRow) break;
            if (parser.Finish(builder)) {  // the last row has no line end
                if (!builder.row.empty()) rows.push_back(std::move(builder.row));
                break;
            }
            if (!drop(n, "a quote that never closes")) break;
            continue;
        }
        if (!inRow) {
            if (text[i] == '#') {
                i = NextLineStart(text, i);
                continue;
            }
            if (IsLineEnd(text[i])) {
                i = SkipLineEnd(text, i);
                continue;
            }
            rowStart = i;
        }
        const size_t lineEnd = NextLineStart(text, i);
        const char* why = "";
        if (!parser.Feed(text.substr(i, lineEnd - i), builder, why)) {
            if (!drop(lineEnd, why)) break;
            continue;
        }
        i = lineEnd;
        inRow = !builder.done;
        if (builder.done) {
            rows.push_back(std::move(builder.row));
            builder = RowBuilder{};
        }
    }
    if (errors > kMaxReportedErrors)
        engine::Log::Error("CsvReader " + source + ": " + std::to_string(errors - kMaxReportedErrors) +
                           " more malformed rows dropped");
    return rows;
}
