/*
 * Forwards database work to a platform wrapper, which is chosen on first use. Opening, running and
 * reading pass straight through; create-table and select are first built by SqlStatement and then
 * join the same Query path. Since a handle's cursor comes from the platform, it should be read
 * through the facade that made it.
 */
#include "tools/sql/Sql.h"

#include "engine/core/Log.h"
#include "tools/sql/SqlAndroidWrapper.h"
#include "tools/sql/SqlStatement.h"

using engine::Log;

// Every forwarding method comes through here, so a wrapper meant to replace the device's should be
// set before the first call; replacing it later destroys the old one with whatever it holds. Even
// Close on an unused facade makes a wrapper, though SqlAndroidWrapper then calls nothing in Java.
SqlBasePlatformWrapper& Sql::platform() {
    if (!platform_) platform_ = std::make_unique<SqlAndroidWrapper>();
    return *platform_;
}

void Sql::CopyFromAsset(const std::string& dbfile) { platform().CopyFromAsset(dbfile); }
void Sql::SetFromeCache(bool isCache, const std::string& filepath) { platform().SetFromeCache(isCache, filepath); }
void Sql::Open(const std::string& dbfile) { platform().Open(dbfile); }
void Sql::Close() { platform().Close(); }

std::shared_ptr<SqlInfo> Sql::Query(const std::string& sql, const Texts& params) {
    Log::Debug("Sql:Query sql=" + sql);
    return platform().Query(sql, params);
}

void Sql::ExecSQL(const std::string& sql, const Texts& params) {
    Log::Debug("Sql:ExecSQL sql=" + sql);
    platform().ExecSQL(sql, params);
}

bool Sql::MoveToFirst(SqlInfo* info) { return platform().MoveToFirst(info); }
bool Sql::MoveToNext(SqlInfo* info) { return platform().MoveToNext(info); }
std::string Sql::GetString(SqlInfo* info, const std::string& key) { return platform().GetString(info, key); }
int Sql::GetCount(SqlInfo* info) { return platform().GetCount(info); }
std::shared_ptr<SqlInfo> Sql::ReadFullTable(const std::string& tableName) { return platform().ReadFullTable(tableName); }
void Sql::DeleteTable(const std::string& tableName) { platform().DeleteTable(tableName); }
bool Sql::IsExitTable(const std::string& name) { return platform().IsExitTable(name); }

namespace {
// Goes through the public Query, so built statements are logged and bound like those given as
// text.
std::shared_ptr<SqlInfo> RunBuilt(Sql& sql, const SqlStatement& s) {
    if (!s.ok) {
        Log::Error("Sql: statement refused, nothing run: " + s.error);
        return nullptr;
    }
    return sql.Query(s.text, s.params);
}
}  // namespace

std::shared_ptr<SqlInfo> Sql::CreateTable(const std::string& name, const Texts& col, const Texts& colType) {
    return RunBuilt(*this, SqlStatement::CreateTable(name, col, colType));
}

std::shared_ptr<SqlInfo> Sql::SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                          const Texts& operation, const Texts& values) {
    return RunBuilt(*this, SqlStatement::SelectWhere(tableName, items, col, operation, values));
}
