/*
 * Runs one statement through the SQLite C interface. Prepare turns the stored text and values into
 * a bound statement or null; the constructor and RowCount both call it, which is why text and
 * values are kept. With a null statement, stepping and reading simply answer nothing. GetString
 * has data only after a Step that returned true.
 */
#include "tools/sql/SqliteQuery.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

using engine::Log;

SqliteQuery::SqliteQuery(std::shared_ptr<sqlite3> db, std::string sql, std::vector<std::string> params)
    : db_(std::move(db)), sql_(std::move(sql)), params_(std::move(params)) {
    stmt_ = Prepare();
}

// sqlite3_finalize accepts null, so a failed Prepare needs no test. This body runs before db_ is
// released, so the statement goes before this object's hold on the connection.
SqliteQuery::~SqliteQuery() { sqlite3_finalize(stmt_); }

sqlite3_stmt* SqliteQuery::Prepare() const {
    if (!db_) {
        Log::Error("SqliteQuery: no open database");
        return nullptr;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql_.c_str(), static_cast<int>(sql_.size()), &stmt, nullptr) != SQLITE_OK) {
        Log::Error(std::string("SqliteQuery: cannot prepare the statement: ") + sqlite3_errmsg(db_.get()));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // SQLite treats an unbound placeholder as NULL without complaint, so a wrong count has to be
    // caught here.
    if (static_cast<size_t>(sqlite3_bind_parameter_count(stmt)) != params_.size()) {
        Log::Error("SqliteQuery: the statement has " + std::to_string(sqlite3_bind_parameter_count(stmt)) +
                   " placeholders for " + std::to_string(params_.size()) + " values");
        sqlite3_finalize(stmt);
        return nullptr;
    }
    for (size_t i = 0; i < params_.size(); ++i) {
        // SQLite numbers placeholders from 1, so params_[0] goes to index 1. SQLITE_TRANSIENT
        // makes it copy the bytes. Numbers are bound as text too.
        if (sqlite3_bind_text(stmt, static_cast<int>(i + 1), params_[i].data(), static_cast<int>(params_[i].size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            Log::Error(std::string("SqliteQuery: cannot bind a value: ") + sqlite3_errmsg(db_.get()));
            sqlite3_finalize(stmt);
            return nullptr;
        }
    }
    return stmt;
}

bool SqliteQuery::Step() {
    // The done_ test matters because sqlite3_step on a finished statement can start it afresh,
    // which would run an insert twice.
    if (!stmt_ || done_) return hasRow_ = false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return hasRow_ = true;
    done_ = true;
    if (rc != SQLITE_DONE) Log::Error(std::string("SqliteQuery: step failed: ") + sqlite3_errmsg(db_.get()));
    return hasRow_ = false;
}

// sqlite3_reset keeps the bound values, so the next Step runs the same query again from its start.
void SqliteQuery::Reset() {
    if (stmt_) sqlite3_reset(stmt_);
    hasRow_ = done_ = false;
}

std::string SqliteQuery::GetString(const std::string& column) const {
    if (!stmt_ || !hasRow_) return "";
    int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(stmt_, i);
        if (!name || column != name) continue;
        // The text is fetched before its byte count, because this call may convert the value and
        // the count must describe the converted form.
        const unsigned char* text = sqlite3_column_text(stmt_, i);
        if (!text) return "";
        return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, i)));
    }
    return "";
}

// Each call runs the whole statement again, so the cost grows with the result, and a statement
// that writes would write again.
int SqliteQuery::RowCount() const {
    sqlite3_stmt* stmt = Prepare();
    if (!stmt) return 0;
    int count = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) ++count;
    sqlite3_finalize(stmt);
    return count;
}
