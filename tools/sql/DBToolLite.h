#pragma once
// The database tool on the embedded SQLite engine: statements run on a
// database file this tool opens itself; query handles carry the engine's
// query object (SqlInfo::sq).
#include <memory>

#include "tools/sql/DBToolBase.h"
#include "tools/sql/SqlStatement.h"

struct sqlite3;

class DBToolLite : public DBToolBase {
public:
    // Opens (or creates) the file; a failure is logged and leaves no database.
    void OpenDB(const std::string& dbfile) override;
    void CloseDB() override;
    bool isOpen() const { return db_ != nullptr; }

    std::shared_ptr<SqlInfo> ExecuteQuery(const std::string& sqlQuery, bool isStep) override;
    void ExecSQL(const std::string& sqlQuery) override;
    std::shared_ptr<SqlInfo> ReadFullTable(const std::string& tableName) override;
    std::shared_ptr<SqlInfo> InsertInto(const std::string& tableName, const Texts& values) override;
    std::shared_ptr<SqlInfo> UpdateInto(const std::string& tableName, const Texts& cols, const Texts& colsValues,
                                        const std::string& selectKey, const std::string& selectValue) override;
    std::shared_ptr<SqlInfo> Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues) override;
    std::shared_ptr<SqlInfo> DeleteContents(const std::string& tableName) override;
    bool IsExitTable(const std::string& name) override;
    std::shared_ptr<SqlInfo> CreateTable(const std::string& name, const Texts& col, const Texts& colType) override;
    std::shared_ptr<SqlInfo> SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                         const Texts& operation, const Texts& values) override;
    // Both move to a row: the first one from the start, the next one onwards.
    bool MoveToFirst(SqlInfo* info) override;
    bool MoveToNext(SqlInfo* info) override;
    std::string GetString(SqlInfo* info, const std::string& key) override;
    int GetCount(SqlInfo* info) override;

private:
    // Runs a built statement; a refused one runs nothing and answers null.
    std::shared_ptr<SqlInfo> Run(const SqlStatement& statement, bool isStep);

    std::shared_ptr<sqlite3> db_;
};
