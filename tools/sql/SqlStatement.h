#pragma once
// The statements the database tools build. Table names, column names, column
// types, select items and operators are checked before anything is built:
// names match [A-Za-z_][A-Za-z0-9_]*, types and operators come from fixed
// lists, select items are "*" or names. Values never enter the statement text:
// each one is a "?" placeholder and travels in `params`, bound by the engine.
// A refused statement has ok false and an `error` that says why (it names the
// refused word, cut to a readable length, never a value).
#include <string>
#include <vector>

struct SqlStatement {
    bool ok = false;
    std::string text;
    std::vector<std::string> params;
    std::string error;

    static bool IsName(const std::string& s);
    // The canonical (upper-case) form of an allowed column type or operator,
    // or "" when it is not one.
    static std::string ColumnType(const std::string& s);
    static std::string Operator(const std::string& s);

    // CREATE TABLE name (col[i] colType[i], ...); the lists must be as long as
    // each other and not empty.
    static SqlStatement CreateTable(const std::string& name, const std::vector<std::string>& col,
                                    const std::vector<std::string>& colType);
    static SqlStatement ReadFullTable(const std::string& table);
    // One row whose values are `values` in column order.
    static SqlStatement InsertInto(const std::string& table, const std::vector<std::string>& values);
    // Rows where cols[0] = values[0] OR cols[1] = values[1] ...; a delete with
    // no condition is refused (DeleteContents empties a table on purpose).
    static SqlStatement Delete(const std::string& table, const std::vector<std::string>& cols,
                               const std::vector<std::string>& values);
    static SqlStatement DeleteContents(const std::string& table);
    static SqlStatement IsExitTable(const std::string& name);
    // SELECT items FROM table WHERE col[i] operation[i] values[i] AND ...
    static SqlStatement SelectWhere(const std::string& table, const std::vector<std::string>& items,
                                    const std::vector<std::string>& col, const std::vector<std::string>& operation,
                                    const std::vector<std::string>& values);
    // UPDATE table SET cols[i] = colsValues[i], ... WHERE selectKey = selectValue;
    // one value per column.
    static SqlStatement UpdateInto(const std::string& table, const std::vector<std::string>& cols,
                                   const std::vector<std::string>& colsValues, const std::string& selectKey,
                                   const std::string& selectValue);
};
