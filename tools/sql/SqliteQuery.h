#pragma once
// One query on an open SQLite database: the statement prepared with its values
// bound, stepped row by row. Column values are read by column name from the
// current row. Errors of the engine are logged and read as "no row".
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteQuery {
public:
    // Prepares `sql` on `db` and binds `params` to its placeholders in order.
    SqliteQuery(std::shared_ptr<sqlite3> db, std::string sql, std::vector<std::string> params = {});
    ~SqliteQuery();
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    // False when the statement could not be prepared or bound.
    bool valid() const { return stmt_ != nullptr; }
    // Moves to the next row; false when there is none (or on an error). A
    // statement without rows (insert, create...) runs on its first step.
    bool Step();
    // Back before the first row.
    void Reset();
    bool hasRow() const { return hasRow_; }
    // The named column of the current row as text; "" when there is no row,
    // no such column or the value is NULL.
    std::string GetString(const std::string& column) const;
    // How many rows the statement gives in all (counted on a second run of it,
    // so the current row is kept).
    int RowCount() const;
    const std::string& sql() const { return sql_; }

private:
    sqlite3_stmt* Prepare() const;

    std::shared_ptr<sqlite3> db_;
    std::string sql_;
    std::vector<std::string> params_;
    sqlite3_stmt* stmt_ = nullptr;
    bool hasRow_ = false;
    bool done_ = false;
};
