// The database tool over the platform facade, end to end on the desktop
// host's DBInterfaceHost (SQLite in memory): values bound as text arguments
// after the statement, cursors as Java object results, every reference
// released.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/platform/JavaBridge.h"
#include "tools/sql/DBToolSystem.h"

using Texts = std::vector<std::string>;

namespace {

const char* const kDbHost = "com.vantor.common.DBInterfaceHost";
const std::string kEvil = "x'); DROP TABLE t;--";

class SqlSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::JavaBridge::SetHost(nullptr);
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::JavaBridge::SetHost(nullptr);
    }
    engine::DesktopJavaHost& host() { return *engine::DesktopJavaHost::Current(); }
    // The names of the table's rows, read through the tool's cursor moves.
    Texts Names(DBToolSystem& tool, const std::shared_ptr<SqlInfo>& info) {
        Texts out;
        while (info && tool.MoveToNext(info.get())) out.push_back(tool.GetString(info.get(), "name"));
        return out;
    }
    std::vector<std::string> errors;
};

TEST_F(SqlSystemTest, ValuesAreStoredAndReadBackLiterally) {
    {
        DBToolSystem tool;
        tool.OpenDB("game.db");
        EXPECT_EQ(tool.CreateTable("t", {"id", "name"}, {"INTEGER PRIMARY KEY", "TEXT"}), nullptr);
        tool.InsertInto("t", {"1", kEvil});
        tool.InsertInto("t", {"2", "bob"});

        auto one = tool.SelectWhere("t", {"name"}, {"id", "name"}, {"=", "="}, {"1", kEvil});
        ASSERT_NE(one, nullptr);
        ASSERT_NE(one->obj, nullptr);
        EXPECT_EQ(tool.GetCount(one.get()), 1);
        EXPECT_EQ(Names(tool, one), Texts{kEvil});
        EXPECT_TRUE(tool.IsExitTable("t"));  // the value dropped nothing

        auto all = tool.ReadFullTable("t");
        EXPECT_TRUE(tool.MoveToFirst(all.get()));
        EXPECT_EQ(tool.GetString(all.get(), "name"), kEvil);
        EXPECT_EQ(tool.GetString(all.get(), "missing"), "");
        EXPECT_EQ(Names(tool, all), Texts{"bob"});

        tool.UpdateInto("t", {"name"}, {"carol"}, "id", "2");
        tool.Delete("t", {"name"}, {kEvil});
        EXPECT_EQ(Names(tool, tool.ReadFullTable("t")), Texts{"carol"});
        tool.DeleteContents("t");
        EXPECT_EQ(tool.GetCount(tool.ReadFullTable("t").get()), 0);
        tool.InsertInto("t", {"3", "dan"});
        tool.sql().DeleteTable("t");  // the facade's own form: a statement, so a device runs it too
        EXPECT_EQ(tool.GetCount(tool.ReadFullTable("t").get()), 0);
        tool.CloseDB();
    }
    // The statement went with its values as text arguments after it.
    auto inserts = host().CallsOf(kDbHost, "ExecSQL");
    ASSERT_GE(inserts.size(), 2u);
    EXPECT_EQ(inserts[1].args, (Texts{"@db", "INSERT INTO t VALUES (?, ?)", "1", kEvil}));
    EXPECT_EQ(host().CallsOf("@cursor", "close").size(), host().CallsOf(kDbHost, "Query").size());
    EXPECT_EQ(host().openObjects(), 0);
    EXPECT_EQ(host().openHandles(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SqlSystemTest, TableTestAnswersTrueAndFalse) {
    DBToolSystem tool;
    tool.OpenDB("tables.db");
    tool.CreateTable("levels", {"id"}, {"INTEGER"});
    struct Case {
        const char* name;
        bool exists;
    };
    for (const Case& c : {Case{"levels", true}, Case{"missing", false}, Case{"levels' OR '1'='1", false}})
        EXPECT_EQ(tool.IsExitTable(c.name), c.exists) << c.name;
    EXPECT_EQ(host().openObjects(), 1);  // the database only: each table test closed its cursor
    EXPECT_TRUE(errors.empty());
}

// Nothing reaches the database for a refused statement, before a database
// is open, or after an SQL error, and the tool answers nothing for them.
TEST_F(SqlSystemTest, RefusedOrFailingStatementsAnswerNothing) {
    DBToolSystem tool;
    EXPECT_EQ(tool.ReadFullTable("t"), nullptr);  // no database yet
    EXPECT_FALSE(tool.IsExitTable("t"));
    tool.OpenDB("errors.db");
    host().ClearCalls();
    EXPECT_EQ(tool.CreateTable("t", {"a", "b", "c"}, {"TEXT", "TEXT"}), nullptr);
    EXPECT_EQ(tool.SelectWhere("t", {"*"}, {"a"}, {"; DROP"}, {"1"}), nullptr);
    EXPECT_TRUE(host().calls().empty());

    auto missing = tool.ReadFullTable("nowhere");  // an SQL error on the Java side
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->obj, nullptr);
    EXPECT_FALSE(tool.MoveToNext(missing.get()));
    EXPECT_EQ(tool.GetCount(missing.get()), 0);
    tool.InsertInto("nowhere", {"1"});
    EXPECT_EQ(errors.size(), 6u);
    EXPECT_NE(errors.back().find("SQLiteException"), std::string::npos) << errors.back();
}

}  // namespace
