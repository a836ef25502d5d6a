#pragma once
// What the database facade asks of the platform. Every operation of the base
// does nothing and answers null, "", 0 or false, except DeleteTable, which
// runs a query emptying the table. Statements that carry values come with
// their values apart (`params`, one per "?" placeholder, in order), so a
// platform binds them and never splices them into the text.
#include <memory>
#include <string>
#include <vector>

#include "tools/sql/SqlInfo.h"

class SqlBasePlatformWrapper {
public:
    using Texts = std::vector<std::string>;
    virtual ~SqlBasePlatformWrapper() = default;

    virtual void Open(const std::string& dbfile) {}
    virtual void Close() {}
    virtual void CopyFromAsset(const std::string& dbfile) {}
    virtual void SetFromeCache(bool isCache, const std::string& filepath) {}
    virtual std::shared_ptr<SqlInfo> Query(const std::string& sql, const Texts& params = {}) { return nullptr; }
    virtual void ExecSQL(const std::string& sql, const Texts& params = {}) {}
    virtual std::string GetString(SqlInfo* info, const std::string& key) { return ""; }
    virtual int GetCount(SqlInfo* info) { return 0; }
    virtual bool MoveToFirst(SqlInfo* info) { return false; }
    virtual bool MoveToNext(SqlInfo* info) { return false; }
    virtual std::shared_ptr<SqlInfo> ReadFullTable(const std::string& tableName) { return nullptr; }
    virtual void Update(const std::string& tableName, const Texts& cols, const Texts& colsValues,
                        const std::string& selectKey, const std::string& selectValue) {}
    virtual void Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues) {}
    // Empties the table through Query; a refused table name runs nothing.
    virtual void DeleteTable(const std::string& tableName);
    virtual bool IsExitTable(const std::string& name) { return false; }
    virtual void CreateTable(const std::string& name, const Texts& col, const Texts& colType) {}
    virtual std::shared_ptr<SqlInfo> SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                                 const Texts& operation, const Texts& values) {
        return nullptr;
    }
    void Insert(const std::string& tableName, const Texts& values) {}
};
