#pragma once
// One query's handle, as the database tools hand it back.
#include <memory>
#include <string>

class SqliteQuery;
class SqlCursor;

struct SqlInfo {
    std::string sql;
    // The platform's cursor, when the query ran through the platform (null
    // when the platform gave none back).
    std::shared_ptr<SqlCursor> obj;
    // Native handles of other database layers; this layer never sets them.
    void* dataBase = nullptr;
    void* sqlite3_stmt = nullptr;
    // The embedded engine's query, when the query ran on the embedded engine.
    std::shared_ptr<SqliteQuery> sq;
};
