// The database tools on the embedded engine: statements built from checked
// names with every value bound, and the refusals that keep outside text out
// of the statement.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/sql/DBToolLite.h"
#include "tools/sql/DBToolManager.h"
#include "tools/sql/SqlStatement.h"
#include "tools/sql/SqliteQuery.h"
#include "tests/tools/ToolTestSupport.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using Texts = std::vector<std::string>;

namespace {

// Runs DBToolLite against a real database file in a temporary folder, with a table t created anew
// for each test. Values go in through the tool and come back through its cursor moves, so the
// tests judge the rows that result and not just the statement text. Refusals are seen as a null
// result plus an error line caught by the log sink. The last tests need no database: they inspect
// the statement builder's text and parameters, and a DBToolManager that passes its statements to a
// recording manager.
class SqlToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tooltest::MakeTempDir("sql");
        ASSERT_FALSE(dir.empty());
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
        db.OpenDB((dir / "app.db").string());
        ASSERT_TRUE(db.isOpen());
        ASSERT_TRUE(db.CreateTable("t", {"id", "name", "score"}, {"INTEGER PRIMARY KEY", "TEXT", "integer"}));
    }
    void TearDown() override {
        // Closing comes first, while the sink still collects errors and before the folder holding
        // the database file is removed.
        db.CloseDB();
        Log::SetSink(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Collects the name column from the first row on, wherever the cursor stood, so the query must
    // select name. A null result gives the same empty list as a query with no rows; where the
    // difference matters, the test must check the pointer itself.
    std::vector<std::string> Names(const std::shared_ptr<SqlInfo>& info) {
        std::vector<std::string> out;
        if (!info) return out;
        for (bool row = db.MoveToFirst(info.get()); row; row = db.MoveToNext(info.get()))
            out.push_back(db.GetString(info.get(), "name"));
        return out;
    }

    fs::path dir;
    DBToolLite db;
    std::vector<std::string> errors;
};

TEST_F(SqlToolTest, ValuesAreStoredAndReadBackLiterally) {
    const std::string hostile = "x'); DROP TABLE t;--";
    ASSERT_TRUE(db.InsertInto("t", {"1", hostile, "5"}));
    ASSERT_TRUE(db.InsertInto("t", {"2", "plain", "7"}));
    // Had the inserted text been run as part of the statement, the table would be gone by now.
    EXPECT_TRUE(db.IsExitTable("t"));
    auto all = db.ReadFullTable("t");
    EXPECT_EQ(db.GetCount(all.get()), 2);
    EXPECT_EQ(Names(all), (Texts{hostile, "plain"}));

    // The hostile text as a condition value matches itself and nothing else.
    auto found = db.SelectWhere("t", {"name"}, {"name"}, {"="}, {hostile});
    EXPECT_EQ(Names(found), Texts{hostile});
    // The message is evaluated only when the check fails, which is when errors has a first
    // element.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SqlToolTest, ConditionsBindTheirOwnValues) {
    // Three rows with scores 5, 7 and 9. Every score is above 4, so in the first query below the
    // name condition alone removes c.
    for (auto row : {Texts{"1", "a", "5"}, Texts{"2", "b", "7"}, Texts{"3", "c", "9"}}) db.InsertInto("t", row);
    // The second value belongs to the second condition.
    EXPECT_EQ(Names(db.SelectWhere("t", {"*"}, {"score", "name"}, {">", "!="}, {"4", "c"})), (Texts{"a", "b"}));
    // Scores 7 and 9 pass the first condition and b% keeps just b. The operator is accepted in
    // lower case.
    EXPECT_EQ(Names(db.SelectWhere("t", {"name", "score"}, {"score", "name"}, {">=", "like"}, {"7", "b%"})),
              Texts{"b"});

    // The last two arguments are the key column and its value: row 2 changes from b, 7 to z, 1. No
    // row had score 1 before, so the next query finds the updated row alone.
    db.UpdateInto("t", {"name", "score"}, {"z", "1"}, "id", "2");
    EXPECT_EQ(Names(db.SelectWhere("t", {"name"}, {"score"}, {"="}, {"1"})), Texts{"z"});

    // Delete joins its conditions with OR, whereas SelectWhere joins them with AND. Row 1 goes by
    // its id and row 3 by its name; with AND no row would match and all three would stay.
    db.Delete("t", {"id", "name"}, {"1", "c"});  // id = 1 OR name = c
    EXPECT_EQ(Names(db.ReadFullTable("t")), Texts{"z"});
    db.DeleteContents("t");
    // The temporary result lives until the end of the full expression, so the raw pointer is valid
    // during the call.
    EXPECT_EQ(db.GetCount(db.ReadFullTable("t").get()), 0);
}

TEST_F(SqlToolTest, TableTestAnswersForTablesThatExistOnly) {
    EXPECT_TRUE(db.IsExitTable("t"));
    EXPECT_FALSE(db.IsExitTable("missing"));
    // Pasted between quotes this name would make the condition true for every row; as a bound
    // value it is merely the name of no table.
    EXPECT_FALSE(db.IsExitTable("t' OR '1'='1"));
}

TEST_F(SqlToolTest, RefusedStatementsRunNothing) {
    db.InsertInto("t", {"1", "keep", "5"});
    struct Case {
        const char* what;
        // The lambdas capture nothing and so convert to plain function pointers; each receives the
        // fixture's database as its argument.
        std::shared_ptr<SqlInfo> (*run)(DBToolLite&);
    } cases[] = {
        {"three names, two types", [](DBToolLite& d) { return d.CreateTable("u", {"a", "b", "c"}, {"TEXT", "TEXT"}); }},
        {"bad table name", [](DBToolLite& d) { return d.ReadFullTable("t; DROP TABLE t"); }},
        {"table name with a quote", [](DBToolLite& d) { return d.InsertInto("t\"", {"9", "x", "1"}); }},
        {"name starting with a digit", [](DBToolLite& d) { return d.CreateTable("1t", {"a"}, {"TEXT"}); }},
        {"bad column name", [](DBToolLite& d) { return d.CreateTable("u", {"a b"}, {"TEXT"}); }},
        {"type off the list", [](DBToolLite& d) { return d.CreateTable("u", {"a"}, {"TEXT); DROP TABLE t;--"}); }},
        {"bad select item", [](DBToolLite& d) { return d.SelectWhere("t", {"name, id"}, {}, {}, {}); }},
        {"star with a name", [](DBToolLite& d) { return d.SelectWhere("t", {"*x"}, {}, {}, {}); }},
        {"operator off the list", [](DBToolLite& d) { return d.SelectWhere("t", {"*"}, {"id"}, {"= 1 OR"}, {"1"}); }},
        {"conditions of different lengths",
         [](DBToolLite& d) { return d.SelectWhere("t", {"*"}, {"id", "name"}, {"="}, {"1", "a"}); }},
        {"delete with no condition", [](DBToolLite& d) { return d.Delete("t", {}, {}); }},
        {"delete lists of different lengths", [](DBToolLite& d) { return d.Delete("t", {"id", "name"}, {"1"}); }},
        {"update lists of different lengths",
         [](DBToolLite& d) { return d.UpdateInto("t", {"name", "score"}, {"x"}, "id", "1"); }},
        {"update key not a name", [](DBToolLite& d) { return d.UpdateInto("t", {"name"}, {"x"}, "id OR 1", "1"); }},
    };
    for (auto& c : cases) {
        // Clearing before each case makes the count below mean one error for this refusal, not a
        // running total.
        errors.clear();
        EXPECT_EQ(c.run(db), nullptr) << c.what;
        EXPECT_EQ(errors.size(), 1u) << c.what;
    }
    // Several cases try to create u, so its absence shows that none of them ran. The surviving row
    // does the same for the delete without a condition, which would have emptied t, and for the
    // update, which would have renamed the row.
    EXPECT_FALSE(db.IsExitTable("u"));
    EXPECT_EQ(Names(db.ReadFullTable("t")), Texts{"keep"});
}

TEST_F(SqlToolTest, CursorMovesWithoutAQueryAnswerFalse) {
    SqlInfo empty;
    EXPECT_FALSE(db.MoveToFirst(nullptr));
    EXPECT_FALSE(db.MoveToNext(&empty));
    EXPECT_EQ(db.GetString(&empty, "name"), "");
    EXPECT_EQ(db.GetCount(&empty), 0);
    // A tool that was never opened answers null instead of running the query.
    DBToolLite closed;
    EXPECT_EQ(closed.ReadFullTable("t"), nullptr);
}

TEST(SqlStatementTest, BuildsPlaceholdersForEveryValue) {
    // Operators are normalised to upper case, so "is not" is accepted and written as IS NOT.
    auto s = SqlStatement::SelectWhere("t", {"a", "b"}, {"a", "b"}, {"=", "is not"}, {"1", "2"});
    ASSERT_TRUE(s.ok) << s.error;
    EXPECT_EQ(s.text, "SELECT a, b FROM t WHERE a = ? AND b IS NOT ?");
    EXPECT_EQ(s.params, (Texts{"1", "2"}));
    auto u = SqlStatement::UpdateInto("t", {"a", "b"}, {"x", "y"}, "id", "3");
    EXPECT_EQ(u.text, "UPDATE t SET a = ?, b = ? WHERE id = ?");
    // Parameters follow the order of the placeholders: first the new values, then the key's value
    // for WHERE.
    EXPECT_EQ(u.params, (Texts{"x", "y", "3"}));
    // Types are upper-cased and runs of spaces collapsed, so this spelling still matches an
    // accepted type.
    EXPECT_EQ(SqlStatement::CreateTable("t", {"id"}, {"integer  primary key"}).text,
              "CREATE TABLE t (id INTEGER PRIMARY KEY)");
}

// Keeps each statement with its number of parameters and executes nothing.
struct RecordingManager : DBManager {
    std::vector<std::string> statements;
    void Execute(const std::string& sql, const std::vector<std::string>& params) override {
        statements.push_back(sql + " [" + std::to_string(params.size()) + "]");
    }
};

// Through this tool null is the answer for a statement that ran as well as for a refused one,
// unlike DBToolLite, so the recorded list is what tells them apart.
TEST(DBToolManagerTest, ExecutesThroughTheManagerAndAnswersNull) {
    RecordingManager manager;
    DBToolManager tool;
    EXPECT_EQ(tool.InsertInto("t", {"1"}), nullptr);  // no manager yet: nothing runs
    // A plain pointer to a local object; manager is declared first and so outlives the tool.
    tool.dbManager = &manager;
    EXPECT_EQ(tool.InsertInto("t", {"1", "a"}), nullptr);
    EXPECT_EQ(tool.Delete("t", {}, {}), nullptr);  // refused
    EXPECT_FALSE(tool.IsExitTable("t"));
    // One entry for five calls: the insert without a manager, the refused delete and the table
    // test sent nothing.
    EXPECT_EQ(manager.statements, Texts{"INSERT INTO t VALUES (?, ?) [2]"});
}

}  // namespace
