#pragma once
// One interface over the database tools. Every operation of the base does
// nothing and answers null, "", 0 or false; each tool overrides what it runs.
// Statements are built by SqlStatement: names, types, items and operators are
// checked first, values are always bound, never spliced into the text.
#include <memory>
#include <string>
#include <vector>

#include "tools/sql/SqlInfo.h"

class DBToolBase {
public:
    using Texts = std::vector<std::string>;
    virtual ~DBToolBase() = default;

    virtual void CopyFromAsset(const std::string& dbfile) {}
    virtual void SetFromeCache(bool isCache, const std::string& filepath) {}
    virtual void OpenDB(const std::string& dbfile) {}
    virtual void CloseDB() {}
    virtual std::shared_ptr<SqlInfo> ExecuteQuery(const std::string& sqlQuery, bool isStep) { return nullptr; }
    virtual void ExecSQL(const std::string& sqlQuery) {}
    virtual std::shared_ptr<SqlInfo> ReadFullTable(const std::string& tableName) { return nullptr; }
    virtual std::shared_ptr<SqlInfo> InsertInto(const std::string& tableName, const Texts& values) { return nullptr; }
    virtual std::shared_ptr<SqlInfo> UpdateInto(const std::string& tableName, const Texts& cols,
                                                const Texts& colsValues, const std::string& selectKey,
                                                const std::string& selectValue) {
        return nullptr;
    }
    virtual std::shared_ptr<SqlInfo> Delete(const std::string& tableName, const Texts& cols,
                                            const Texts& colsvalues) {
        return nullptr;
    }
    virtual std::shared_ptr<SqlInfo> DeleteContents(const std::string& tableName) { return nullptr; }
    virtual bool IsExitTable(const std::string& name) { return false; }
    virtual std::shared_ptr<SqlInfo> CreateTable(const std::string& name, const Texts& col, const Texts& colType) {
        return nullptr;
    }
    virtual std::shared_ptr<SqlInfo> SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                                 const Texts& operation, const Texts& values) {
        return nullptr;
    }
    virtual bool MoveToFirst(SqlInfo* info) { return false; }
    virtual bool MoveToNext(SqlInfo* info) { return false; }
    virtual std::string GetString(SqlInfo* info, const std::string& key) { return ""; }
    virtual int GetCount(SqlInfo* info) { return 0; }
};
