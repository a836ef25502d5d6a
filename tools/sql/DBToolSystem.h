#pragma once
// The database tool over the platform's database facade (Sql): statements
// are built here from checked names with their values bound and run through
// the facade; query handles carry the platform's cursor (SqlInfo::obj). The
// facade is made on first use by CopyFromAsset, SetFromeCache or OpenDB;
// before that, queries run nothing and answer null (logged).
//
// Inserts, deletes, table creation and updates run as statements (ExecSQL)
// and answer null: a device cursor only runs its statement when it is read,
// so an update sent as a query could leave the table unchanged.
#include <memory>

#include "tools/sql/DBToolBase.h"
#include "tools/sql/Sql.h"
#include "tools/sql/SqlStatement.h"

class DBToolSystem : public DBToolBase {
public:
    void CopyFromAsset(const std::string& dbfile) override;
    void SetFromeCache(bool isCache, const std::string& filepath) override;
    void OpenDB(const std::string& dbfile) override;
    void CloseDB() override;
    std::shared_ptr<SqlInfo> ExecuteQuery(const std::string& sqlQuery, bool isStep) override;
    void ExecSQL(const std::string& sqlQuery) override;
    std::shared_ptr<SqlInfo> ReadFullTable(const std::string& tableName) override;
    std::shared_ptr<SqlInfo> InsertInto(const std::string& tableName, const Texts& values) override;
    std::shared_ptr<SqlInfo> UpdateInto(const std::string& tableName, const Texts& cols, const Texts& colsValues,
                                        const std::string& selectKey, const std::string& selectValue) override;
    std::shared_ptr<SqlInfo> Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues) override;
    std::shared_ptr<SqlInfo> DeleteContents(const std::string& tableName) override;
    // Counts the rows of the table list naming it; the query's cursor is closed.
    bool IsExitTable(const std::string& name) override;
    std::shared_ptr<SqlInfo> CreateTable(const std::string& name, const Texts& col, const Texts& colType) override;
    std::shared_ptr<SqlInfo> SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                         const Texts& operation, const Texts& values) override;
    bool MoveToFirst(SqlInfo* info) override;
    bool MoveToNext(SqlInfo* info) override;
    std::string GetString(SqlInfo* info, const std::string& key) override;
    int GetCount(SqlInfo* info) override;

    // The facade, made when missing (a test may set its platform first).
    Sql& sql();
    std::unique_ptr<Sql> db;

private:
    // A built statement as a query (its handle) or as a statement (null); a
    // refused one runs nothing and answers null.
    std::shared_ptr<SqlInfo> RunQuery(const SqlStatement& statement);
    void RunStatement(const SqlStatement& statement);
};
