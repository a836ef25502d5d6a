/*
 * Builds statements and sends them down one of two paths on the platform facade: reads go through
 * RunQuery and answer a handle, writes go through RunStatement and answer nothing. Both refuse a
 * bad statement first and then need the facade to exist. Opening, copying and the cache setting
 * make the facade through sql(), while running, reading and closing use db as it stands. The
 * handles are read back through the same facade.
 */
#include "tools/sql/DBToolSystem.h"

#include "engine/core/Log.h"
#include "tools/sql/SqlCursor.h"

using engine::Log;

namespace {
// True means stop: the reason has been logged and the caller must return without running anything.
bool Refused(const SqlStatement& s) {
    if (s.ok) return false;
    Log::Error("DBToolSystem: statement refused, nothing run: " + s.error);
    return true;
}
}  // namespace

Sql& DBToolSystem::sql() {
    if (!db) db = std::make_unique<Sql>();
    return *db;
}

void DBToolSystem::CopyFromAsset(const std::string& dbfile) { sql().CopyFromAsset(dbfile); }
void DBToolSystem::SetFromeCache(bool isCache, const std::string& filepath) { sql().SetFromeCache(isCache, filepath); }
void DBToolSystem::OpenDB(const std::string& dbfile) { sql().Open(dbfile); }

// Closing does not make a facade just to close it, and it keeps the one it has, so one set up with
// its own platform can be opened again.
void DBToolSystem::CloseDB() {
    if (db) db->Close();
}

std::shared_ptr<SqlInfo> DBToolSystem::RunQuery(const SqlStatement& statement) {
    if (Refused(statement)) return nullptr;
    Log::Debug("ExecuteQuery::" + statement.text);
    // This tests that the facade was made, not that a file is open. After CloseDB, or after an
    // open that failed, db is still set and the query goes on to the platform, which has to answer
    // for the missing database.
    if (!db) {
        Log::Error("DBToolSystem: no database is open");
        return nullptr;
    }
    return db->Query(statement.text, statement.params);
}

void DBToolSystem::RunStatement(const SqlStatement& statement) {
    if (Refused(statement)) return;
    Log::Debug("ExecSQL::" + statement.text);
    if (!db) {
        Log::Error("DBToolSystem: no database is open");
        return;
    }
    db->ExecSQL(statement.text, statement.params);
}

namespace {
// Marks text as accepted without building it, so Refused lets it through; the text carries no
// bound values.
SqlStatement Raw(const std::string& text) {
    SqlStatement s;
    s.ok = true;
    s.text = text;
    return s;
}
}  // namespace

// The step flag is ignored, as the platform's cursor moves when it is read. Text that changes the
// database belongs in ExecSQL, which takes the statement path.
std::shared_ptr<SqlInfo> DBToolSystem::ExecuteQuery(const std::string& sqlQuery, bool) {
    return RunQuery(Raw(sqlQuery));
}

void DBToolSystem::ExecSQL(const std::string& sqlQuery) { RunStatement(Raw(sqlQuery)); }

std::shared_ptr<SqlInfo> DBToolSystem::ReadFullTable(const std::string& tableName) {
    return RunQuery(SqlStatement::ReadFullTable(tableName));
}

std::shared_ptr<SqlInfo> DBToolSystem::SelectWhere(const std::string& tableName, const Texts& items,
                                                   const Texts& col, const Texts& operation, const Texts& values) {
    return RunQuery(SqlStatement::SelectWhere(tableName, items, col, operation, values));
}

// Null is the answer on success as well as on refusal, so it must not be taken as a failure; the
// same holds for the other writes below.
std::shared_ptr<SqlInfo> DBToolSystem::InsertInto(const std::string& tableName, const Texts& values) {
    RunStatement(SqlStatement::InsertInto(tableName, values));
    return nullptr;
}

std::shared_ptr<SqlInfo> DBToolSystem::UpdateInto(const std::string& tableName, const Texts& cols,
                                                  const Texts& colsValues, const std::string& selectKey,
                                                  const std::string& selectValue) {
    RunStatement(SqlStatement::UpdateInto(tableName, cols, colsValues, selectKey, selectValue));
    return nullptr;
}

std::shared_ptr<SqlInfo> DBToolSystem::Delete(const std::string& tableName, const Texts& cols,
                                              const Texts& colsvalues) {
    RunStatement(SqlStatement::Delete(tableName, cols, colsvalues));
    return nullptr;
}

std::shared_ptr<SqlInfo> DBToolSystem::DeleteContents(const std::string& tableName) {
    RunStatement(SqlStatement::DeleteContents(tableName));
    return nullptr;
}

std::shared_ptr<SqlInfo> DBToolSystem::CreateTable(const std::string& name, const Texts& col, const Texts& colType) {
    RunStatement(SqlStatement::CreateTable(name, col, colType));
    return nullptr;
}

bool DBToolSystem::IsExitTable(const std::string& name) {
    auto info = RunQuery(SqlStatement::IsExitTable(name));
    int count = 0;
    // A handle can come only from RunQuery's last line, so db is set whenever info is. A handle
    // without a cursor gives no rows on the device's wrapper, and the table then counts as
    // missing.
    if (info)
        while (db->MoveToNext(info.get())) ++count;
    // The handle does not leave this method, so nobody else could close its cursor.
    if (info && info->obj) info->obj->close();
    Log::Debug("IsExitTable:count=" + std::to_string(count));
    return count > 0;
}

// With no facade the readers answer false, an empty string or 0 and do not create one.
bool DBToolSystem::MoveToFirst(SqlInfo* info) { return db && db->MoveToFirst(info); }
bool DBToolSystem::MoveToNext(SqlInfo* info) { return db && db->MoveToNext(info); }
std::string DBToolSystem::GetString(SqlInfo* info, const std::string& key) {
    return db ? db->GetString(info, key) : "";
}
int DBToolSystem::GetCount(SqlInfo* info) { return db ? db->GetCount(info) : 0; }
