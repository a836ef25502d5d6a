/*
 * Runs SQL on an SQLite file and hands the rows back through SqlInfo handles. The table operations
 * have SqlStatement build their text and values, and raw text is wrapped in a statement too, so
 * everything meets in Run. Writes are stepped there at once, while table reads come back unstepped
 * for the caller to walk with MoveToFirst and MoveToNext. OpenDB has to succeed before any of
 * them; until then Run logs an error and answers null.
 */
#include "tools/sql/DBToolLite.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "tools/sql/SqliteQuery.h"

using engine::Log;

void DBToolLite::OpenDB(const std::string& dbfile) {
    // The old database goes first, so a failed open leaves none rather than the previous file
    // still answering.
    CloseDB();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(dbfile.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error(std::string("DBToolLite: cannot open the database: ") + (db ? sqlite3_errmsg(db) : "out of memory"));
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed. The error text above is read before this because it belongs to the handle;
        // closing a null handle does nothing.
        sqlite3_close_v2(db);
        return;
    }
    // Queries keep the database alive; it closes when the last of them goes.
    db_.reset(db, [](sqlite3* d) { sqlite3_close_v2(d); });
}

void DBToolLite::CloseDB() { db_.reset(); }

// The text skips SqlStatement's builders: ok is set by hand and the parameter list stays as it was
// made, so the SQL runs exactly as given.
std::shared_ptr<SqlInfo> DBToolLite::ExecuteQuery(const std::string& sqlQuery, bool isStep) {
    SqlStatement s;
    s.ok = true;
    s.text = sqlQuery;
    return Run(s, isStep);
}

std::shared_ptr<SqlInfo> DBToolLite::Run(const SqlStatement& statement, bool isStep) {
    if (!statement.ok) {
        Log::Error("DBToolLite: statement refused, nothing run: " + statement.error);
        return nullptr;
    }
    Log::Debug("ExecuteQuery::" + statement.text);
    if (!db_) {
        Log::Error("DBToolLite: no database is open");
        return nullptr;
    }
    auto info = std::make_shared<SqlInfo>();
    info->sql = statement.text;
    info->sq = std::make_shared<SqliteQuery>(db_, statement.text, statement.params);
    // This step is what executes a write. A select run with isStep has already moved once here, so
    // the next MoveToNext goes on from there; MoveToFirst starts it over.
    if (isStep) info->sq->Step();
    return info;
}

void DBToolLite::ExecSQL(const std::string& sqlQuery) { ExecuteQuery(sqlQuery, true); }

std::shared_ptr<SqlInfo> DBToolLite::ReadFullTable(const std::string& tableName) {
    return Run(SqlStatement::ReadFullTable(tableName), false);
}

std::shared_ptr<SqlInfo> DBToolLite::InsertInto(const std::string& tableName, const Texts& values) {
    return Run(SqlStatement::InsertInto(tableName, values), true);
}

std::shared_ptr<SqlInfo> DBToolLite::UpdateInto(const std::string& tableName, const Texts& cols,
                                                const Texts& colsValues, const std::string& selectKey,
                                                const std::string& selectValue) {
    return Run(SqlStatement::UpdateInto(tableName, cols, colsValues, selectKey, selectValue), true);
}

std::shared_ptr<SqlInfo> DBToolLite::Delete(const std::string& tableName, const Texts& cols,
                                            const Texts& colsvalues) {
    return Run(SqlStatement::Delete(tableName, cols, colsvalues), true);
}

std::shared_ptr<SqlInfo> DBToolLite::DeleteContents(const std::string& tableName) {
    return Run(SqlStatement::DeleteContents(tableName), true);
}

bool DBToolLite::IsExitTable(const std::string& name) {
    // Not stepped by Run, so the loop sees the first row too: one matching table gives one
    // successful step, then a failed one, and a count of 1. A refused statement or a closed
    // database counts 0 and reads as no such table.
    auto info = Run(SqlStatement::IsExitTable(name), false);
    int count = 0;
    if (info)
        while (info->sq->Step()) ++count;
    Log::Debug("IsExitTable:count=" + std::to_string(count));
    return count > 0;
}

std::shared_ptr<SqlInfo> DBToolLite::CreateTable(const std::string& name, const Texts& col, const Texts& colType) {
    return Run(SqlStatement::CreateTable(name, col, colType), true);
}

std::shared_ptr<SqlInfo> DBToolLite::SelectWhere(const std::string& tableName, const Texts& items,
                                                 const Texts& col, const Texts& operation, const Texts& values) {
    return Run(SqlStatement::SelectWhere(tableName, items, col, operation, values), false);
}

bool DBToolLite::MoveToFirst(SqlInfo* info) {
    if (!info || !info->sq) return false;
    info->sq->Reset();
    return info->sq->Step();
}

// On a fresh read handle the first call lands on the first row, so a plain loop over MoveToNext
// visits every row. Calling MoveToFirst before such a loop means handling that first row
// separately.
bool DBToolLite::MoveToNext(SqlInfo* info) { return info && info->sq && info->sq->Step(); }

std::string DBToolLite::GetString(SqlInfo* info, const std::string& key) {
    return info && info->sq ? info->sq->GetString(key) : "";
}

int DBToolLite::GetCount(SqlInfo* info) { return info && info->sq ? info->sq->RowCount() : 0; }
