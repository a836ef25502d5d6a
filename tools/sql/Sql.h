#pragma once
// The database facade over the platform: opening, copying and querying a
// database file the platform keeps. Create-table and select statements are
// built here from checked names (SqlStatement) with their values bound;
// insert, update and delete do nothing on this facade.
#include <memory>
#include <string>
#include <vector>

#include "tools/sql/SqlBasePlatformWrapper.h"

class Sql {
public:
    using Texts = std::vector<std::string>;

    void Init() {}
    void CopyFromAsset(const std::string& dbfile);
    void SetFromeCache(bool isCache, const std::string& filepath);
    void Open(const std::string& dbfile);
    void Close();
    std::shared_ptr<SqlInfo> Query(const std::string& sql, const Texts& params = {});
    void ExecSQL(const std::string& sql, const Texts& params = {});
    bool MoveToFirst(SqlInfo* info);
    bool MoveToNext(SqlInfo* info);
    std::string GetString(SqlInfo* info, const std::string& key);
    int GetCount(SqlInfo* info);
    std::shared_ptr<SqlInfo> ReadFullTable(const std::string& tableName);
    void DeleteTable(const std::string& tableName);
    bool IsExitTable(const std::string& name);
    void Insert(const std::string& tableName, const Texts& values) {}
    void Update(const std::string& tableName, const Texts& cols, const Texts& colsValues,
                const std::string& selectKey, const std::string& selectValue) {}
    void Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues) {}
    // A refused statement (bad name or type, lists of different lengths) runs
    // nothing and answers null.
    std::shared_ptr<SqlInfo> CreateTable(const std::string& name, const Texts& col, const Texts& colType);
    std::shared_ptr<SqlInfo> SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                         const Texts& operation, const Texts& values);

    // Made on first use: the device's wrapper unless one was set.
    SqlBasePlatformWrapper& platform();
    void SetPlatform(std::unique_ptr<SqlBasePlatformWrapper> p) { platform_ = std::move(p); }

private:
    std::unique_ptr<SqlBasePlatformWrapper> platform_;
};
