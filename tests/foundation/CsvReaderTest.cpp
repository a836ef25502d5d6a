/*
 * Checks how CsvReader::Parse turns text into rows of fields, first with tables of valid input,
 * then with damaged rows. Parse takes the whole text and an optional name for its messages; it
 * returns the rows it could read and reports the others to the log. The fixture collects those
 * error lines through a log sink, so a test can compare rows and messages together.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/CsvReader.h"

namespace {

using Rows = std::vector<CsvReader::Row>;

class CsvReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    // The sink holds a pointer to this fixture, so it must be removed before the object goes away.
    void TearDown() override { engine::Log::SetSink(nullptr); }
    std::vector<std::string> errors;
};

TEST_F(CsvReaderTest, ReadsWellFormedTables) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // Quotes have a meaning only at the very start of a field; later ones are plain text. In the
    // same way a hash makes a comment only at the start of a line, and a quote inside that comment
    // opens nothing.
    const Case cases[] = {
        {"plain", "KEY,CN,EN\nA,a1,a2\n", {{"KEY", "CN", "EN"}, {"A", "a1", "a2"}}},
        {"no final line end", "A,1", {{"A", "1"}}},
        {"quoted comma", "A,\"x, y\",z\n", {{"A", "x, y", "z"}}},
        {"doubled quotes", "A,\"say \"\"hi\"\"\"\n", {{"A", "say \"hi\""}}},
        {"line break in quotes", "A,\"one\ntwo\"\nB,3\n", {{"A", "one\ntwo"}, {"B", "3"}}},
        {"CRLF in quotes becomes LF", "A,\"one\r\ntwo\"\r\n", {{"A", "one\ntwo"}}},
        {"hash lines skipped", "# comment, with \"quote\n#\nA,1\n", {{"A", "1"}}},
        {"hash inside a field is text", "A,#1\n", {{"A", "#1"}}},
        {"byte-order mark", "\xEF\xBB\xBFKEY,EN\n", {{"KEY", "EN"}}},
        {"BOM before a comment", "\xEF\xBB\xBF# c\nA,1\n", {{"A", "1"}}},
        {"CRLF", "A,1\r\nB,2\r\n", {{"A", "1"}, {"B", "2"}}},
        {"lone CR", "A,1\rB,2", {{"A", "1"}, {"B", "2"}}},
        {"empty lines skipped", "\n\nA,1\n\r\n\nB,2\n", {{"A", "1"}, {"B", "2"}}},
        {"empty fields kept", "A,,\n,B\n", {{"A", "", ""}, {"", "B"}}},
        {"empty quoted field", "A,\"\"\n", {{"A", ""}}},
        {"quote inside a bare field is text", "A,b\"c\n", {{"A", "b\"c"}}},
        {"quoted text after a space is bare", "A, \"x\"\"\n", {{"A", " \"x\"\""}}},
        {"spaces are data", " a , b \t\n", {{" a ", " b \t"}}},
        {"empty input", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvReader::Parse(c.text), c.rows);
    }
    // None of the valid inputs may log an error, not even the empty one.
    EXPECT_TRUE(errors.empty());
}

TEST_F(CsvReaderTest, MalformedRowsAreDroppedAndTheRestIsRead) {
    // Text after a closing quote.
    EXPECT_EQ(CsvReader::Parse("A,1\nB,\"x\"y,2\nC,3\n", "t.csv"), (Rows{{"A", "1"}, {"C", "3"}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("t.csv"), std::string::npos);
    EXPECT_NE(errors[0].find("line 2"), std::string::npos);
    // A quote that never closes drops only its own line.
    errors.clear();
    // The open quote could take in everything up to the end of the text. The reader goes back to
    // the next line instead, so C and D survive.
    EXPECT_EQ(CsvReader::Parse("A,1\nB,\"open\nC,3\nD,4\n"), (Rows{{"A", "1"}, {"C", "3"}, {"D", "4"}}));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(CsvReaderTest, ManyMalformedRowsAreReportedBriefly) {
    std::string text = "KEY,EN\n";
    for (int i = 0; i < 5000; ++i) text += "K,\"x\"y\n";
    EXPECT_EQ(CsvReader::Parse(text), (Rows{{"KEY", "EN"}}));
    // One line each up to a limit, then one line with the count.
    ASSERT_EQ(errors.size(), 21u);
    EXPECT_NE(errors.back().find("4980 more"), std::string::npos);
}

}  // namespace
