// Random tables through the CSV reader (libcsv underneath) and the language-table column reader.
// Well-formed tables built from random fields must read back field for field;
// anything else must read without crashing.
#include <cstdlib>

#include "foundation/CsvReader.h"
#include "foundation/LTLocalization.h"
#include "tests/fuzz/FuzzMain.h"

namespace {

const char* const kPieces[] = {"\"", "\"\"", ",", "\n", "\r\n", "\r", "#", "\xEF\xBB\xBF", "KEY", "CN", "EN",
                               "a",  " ",    "中", "\xFF", "\xE4\xB8", "x,y", "\"\n\"", "\t"};

std::string RandomField(std::mt19937& rng) {
    std::string f;
    int len = std::uniform_int_distribution<int>(0, 6)(rng);
    for (int i = 0; i < len; ++i) f += kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(rng)];
    return f;
}

// Quotes a field when it needs it; the reader turns CR and CRLF inside
// quotes into LF, so the expected text does the same.
std::string Encode(const std::string& f, std::string& expected) {
    expected.clear();
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '\r') {
            expected += '\n';
            if (i + 1 < f.size() && f[i + 1] == '\n') ++i;
        } else {
            expected += f[i];
        }
    }
    std::string out = "\"";
    for (char c : f) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void CheckRoundTrip(std::mt19937& rng) {
    int rows = std::uniform_int_distribution<int>(1, 6)(rng);
    int cols = std::uniform_int_distribution<int>(1, 4)(rng);
    std::string text;
    std::vector<CsvReader::Row> expected;
    for (int r = 0; r < rows; ++r) {
        CsvReader::Row row;
        for (int c = 0; c < cols; ++c) {
            std::string field = RandomField(rng), want;
            text += (c ? "," : "") + Encode(field, want);
            row.push_back(want);
        }
        text += std::uniform_int_distribution<int>(0, 1)(rng) ? "\r\n" : "\n";
        expected.push_back(row);
    }
    if (CsvReader::Parse(text) != expected) {
        std::fprintf(stderr, "round trip failed for: %s\n", text.c_str());
        std::abort();
    }
}

}  // namespace

std::string MakeInput(std::mt19937& rng) {
    static int turn = 0;
    if (++turn % 4 == 0) CheckRoundTrip(rng);
    std::string text;
    int pieces = std::uniform_int_distribution<int>(0, 80)(rng);
    for (int i = 0; i < pieces; ++i) {
        if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
            text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        else
            text += std::string(kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(rng)]);
    }
    return text;
}

void FuzzOne(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto rows = CsvReader::Parse(text, "fuzz");
    for (auto& row : rows)
        if (row.empty()) std::abort();
    LTLocalization table(text, "fuzz");
    for (int lan : {6, 10, 14, 42, 99, -5}) {
        table.SetLanguage(lan);
        (void)table.Find("KEY");
    }
}
