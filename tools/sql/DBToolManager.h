#pragma once
// The execute-only database tool: statements go to a database manager that a
// scene provides (`dbManager`); no result can be read back, so every query
// answers null and a table test answers false.
#include <memory>
#include <string>
#include <vector>

#include "tools/sql/SqlInfo.h"
#include "tools/sql/SqlStatement.h"

// What a scene's database manager offers this tool.
class DBManager {
public:
    virtual ~DBManager() = default;
    // Runs one statement with its bound values.
    virtual void Execute(const std::string& sql, const std::vector<std::string>& params) = 0;
};

class DBToolManager {
public:
    using Texts = std::vector<std::string>;

    DBManager* dbManager = nullptr;  // set from outside, never by this tool

    void OpenDB(const std::string& dbfile) {}
    void CloseDB() {}
    std::shared_ptr<SqlInfo> ExecuteQuery(const std::string& sqlQuery, bool isStep);
    std::shared_ptr<SqlInfo> ReadFullTable(const std::string& tableName);
    std::shared_ptr<SqlInfo> InsertInto(const std::string& tableName, const Texts& values);
    std::shared_ptr<SqlInfo> UpdateInto(const std::string& tableName, const Texts& cols, const Texts& colsValues,
                                        const std::string& selectKey, const std::string& selectValue);
    std::shared_ptr<SqlInfo> Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues);
    std::shared_ptr<SqlInfo> DeleteContents(const std::string& tableName);
    bool IsExitTable(const std::string& name) { return false; }
    std::shared_ptr<SqlInfo> CreateTable(const std::string& name, const Texts& col, const Texts& colType);
    std::shared_ptr<SqlInfo> SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                         const Texts& operation, const Texts& values);

private:
    std::shared_ptr<SqlInfo> Run(const SqlStatement& statement);
};
