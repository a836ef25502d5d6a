// The database facade: statements built from checked names with their values
// apart, the platform's base forms, and the device wrapper's answers while no
// cursor comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/platform/JavaBridge.h"
#include "tools/sql/Sql.h"
#include "tools/sql/SqlAndroidWrapper.h"
#include "tools/sql/SqlCursor.h"

using Texts = std::vector<std::string>;

namespace {

struct Recorded {
    std::string sql;
    Texts params;
    bool operator==(const Recorded&) const = default;
};

// A platform that records its queries and answers them with no rows.
struct RecordingPlatform : SqlBasePlatformWrapper {
    // Not owned: the platform is handed over to Sql, while the fixture keeps the list so it can
    // read it afterwards.
    std::vector<Recorded>* queries;
    explicit RecordingPlatform(std::vector<Recorded>* q) : queries(q) {}
    // The answer is non-null even without rows, so a null from the facade in these tests means the
    // statement was refused.
    std::shared_ptr<SqlInfo> Query(const std::string& sql, const Texts& params) override {
        queries->push_back({sql, params});
        auto info = std::make_shared<SqlInfo>();
        info->sql = sql;
        return info;
    }
};

struct OneRowCursor : SqlCursor {
    // The cursor starts before its row. moveToFirst sets 0 and answers true; a following
    // moveToNext makes it 1 and answers false. Reading at -1 or 1 gives an empty string.
    int row = -1;
    int getCount() override { return 1; }
    int getColumnIndex(const std::string& name) override { return name == "name" ? 0 : -1; }
    std::string getString(int i) override { return row == 0 && i == 0 ? "x'); DROP TABLE t;--" : ""; }
    bool moveToFirst() override { return (row = 0) == 0; }
    bool moveToNext() override { return ++row == 0; }
};

class SqlFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so TearDown must remove it before the fixture is destroyed.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        sql.SetPlatform(std::make_unique<RecordingPlatform>(&queries));
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }
    std::vector<Recorded> queries;
    std::vector<std::string> errors;
    // Declared after queries and therefore destroyed before it, so the platform's pointer stays
    // valid for as long as sql exists.
    Sql sql;
};

TEST_F(SqlFacadeTest, BuildsStatementsWithValuesApart) {
    // Columns, operators and values pair up by position: score > 4, then name = the quoted text.
    // That text travels in the parameter list and never appears in the statement.
    ASSERT_NE(sql.SelectWhere("t", {"name"}, {"score", "name"}, {">", "="}, {"4", "x'); DROP TABLE t;--"}), nullptr);
    ASSERT_NE(sql.CreateTable("t", {"id", "name"}, {"INTEGER PRIMARY KEY", "text"}), nullptr);
    sql.DeleteTable("t");  // the platform's base form empties the table through Query
    EXPECT_EQ(queries, (std::vector<Recorded>{
                           {"SELECT name FROM t WHERE score > ? AND name = ?", {"4", "x'); DROP TABLE t;--"}},
                           {"CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)", {}},
                           {"DELETE FROM t", {}},
                       }));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SqlFacadeTest, RefusedStatementsReachNoPlatform) {
    EXPECT_EQ(sql.CreateTable("t", {"a", "b", "c"}, {"TEXT", "TEXT"}), nullptr);
    EXPECT_EQ(sql.SelectWhere("t", {"*"}, {"a", "b"}, {"="}, {"1", "2"}), nullptr);
    EXPECT_EQ(sql.SelectWhere("t", {"*"}, {"a"}, {"; DROP"}, {"1"}), nullptr);
    sql.DeleteTable("t; DROP TABLE u");
    EXPECT_TRUE(queries.empty());
    // One error line for each of the four refusals: a missing type, a missing operator, an
    // operator that is not accepted and a table name that is not a plain name.
    EXPECT_EQ(errors.size(), 4u);
    // Insert, update and delete are no-ops of the facade.
    sql.Insert("t", {"1"});
    sql.Delete("t", {"a"}, {"1"});
    EXPECT_TRUE(queries.empty());
}

TEST(SqlAndroidWrapperTest, QueriesWithoutACursorAnswerNothing) {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    SqlAndroidWrapper android;
    android.Open("app.db");
    auto info = android.Query("SELECT * FROM t");
    // The result object exists even when the query brought back no cursor, so callers have to look
    // at obj and not just at the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->obj, nullptr);
    EXPECT_FALSE(android.MoveToFirst(info.get()));
    EXPECT_FALSE(android.MoveToNext(info.get()));
    EXPECT_FALSE(android.MoveToNext(nullptr));
    EXPECT_EQ(android.GetCount(info.get()), 0);
    EXPECT_EQ(android.GetString(info.get(), "name"), "");
    EXPECT_FALSE(android.IsExitTable("t"));  // base form

    // A cursor, once one comes back, is read by column name.
    info->obj = std::make_shared<OneRowCursor>();
    EXPECT_EQ(android.GetCount(info.get()), 1);
    // The move has to come before the read, because the cursor starts at row -1, where every
    // column reads as empty.
    EXPECT_TRUE(android.MoveToFirst(info.get()));
    EXPECT_EQ(android.GetString(info.get(), "name"), "x'); DROP TABLE t;--");
    EXPECT_EQ(android.GetString(info.get(), "missing"), "");
    EXPECT_FALSE(android.MoveToNext(info.get()));
    engine::Log::SetSink(nullptr);
}

TEST(SqlAndroidWrapperTest, CallsTheJavaClassByName) {
    engine::JavaBridge::SetHost(nullptr);
    auto* host = engine::DesktopJavaHost::Current();
    ASSERT_NE(host, nullptr);
    host->SetAnswer(SqlAndroidWrapper::JAVA_CLASS, "SetFromeCache", "");  // makes the class known
    Sql sql;  // the device wrapper by default
    sql.SetFromeCache(true, "cache/app.db");
    sql.CopyFromAsset("app.db");
    sql.Close();
    auto calls = host->calls();
    // Exactly three calls also means that constructing Sql made none. Arguments arrive as text,
    // the bool as "true", and Close reaches Java under the name CloseDB.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "SetFromeCache");
    EXPECT_EQ(calls[0].args, (Texts{"true", "cache/app.db"}));
    EXPECT_EQ(calls[1].method, "CopyFromAsset");
    EXPECT_EQ(calls[2].method, "CloseDB");
    host->Reset();
}

}  // namespace
