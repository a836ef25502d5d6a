#pragma once
// The database facade's platform on the device: static calls on the Java
// class com.vantor.common.DBInterfaceHost, which opens the database file and
// answers queries with cursors.
//
// "CopyFromAsset", "SetFromeCache" and "CloseDB" are plain static calls.
// "OpenDB" answers the Java database object, kept as `objDb` until Close;
// "Query" (database, statement, values) answers a cursor, handed out in the
// query's SqlInfo as a SqlJavaCursor; "ExecSQL" (database, statement, values)
// runs a statement. The values of a statement travel as text arguments after
// it, one per "?" placeholder, bound by the Java side. A query or statement
// with no database open, a Java error and a null cursor are logged; the
// query's handle then has no cursor and every cursor move answers false.
#include <memory>
#include <string>

#include "engine/platform/JavaBridge.h"
#include "tools/sql/SqlBasePlatformWrapper.h"

class SqlAndroidWrapper : public SqlBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.vantor.common.DBInterfaceHost";

    // Opens the Java class once; a failure is logged and retried on the next call.
    bool Init();

    void Open(const std::string& dbfile) override;
    void Close() override;
    void CopyFromAsset(const std::string& dbfile) override;
    void SetFromeCache(bool isCache, const std::string& filepath) override;
    std::shared_ptr<SqlInfo> Query(const std::string& sql, const Texts& params = {}) override;
    void ExecSQL(const std::string& sql, const Texts& params = {}) override;
    std::string GetString(SqlInfo* info, const std::string& key) override;
    int GetCount(SqlInfo* info) override;
    bool MoveToFirst(SqlInfo* info) override;
    bool MoveToNext(SqlInfo* info) override;

    std::unique_ptr<engine::JavaClass> javaClass;
    // The declared classes of "OpenDB"'s and "Query"'s answers.
    static constexpr const char* DATABASE_CLASS = "android.database.sqlite.SQLiteDatabase";
    static constexpr const char* CURSOR_CLASS = "android.database.Cursor";
    // The Java database object of "OpenDB"; null while none is open.
    engine::JavaObject objDb;

private:
    // One static call, its failure logged; false when it failed.
    bool Call(const std::string& method, const engine::JavaArgs& args);
    // The open database, the statement and its values, as the Java side takes them.
    engine::JavaArgs StatementArgs(const std::string& sql, const Texts& params) const;
};
