#pragma once
// The database facade's platform on the device: static calls on the Java
// class com.vantor.common.DBInterfaceHost, which opens the database file and
// answers queries with cursors.
//
// "CopyFromAsset", "SetFromeCache" and "CloseDB" are plain static calls.
// "OpenDB" and "Query" answer Java objects (the database and a cursor); until
// the bridge hands object results back, Open makes the call without keeping
// a database object, so a query finds no database, answers a handle without
// a cursor and every cursor move answers false (each logged). The values of
// a statement travel as text arguments after it, bound by the Java side.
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
    // The Java database object of "OpenDB"; null until object results reach
    // this layer.
    std::shared_ptr<void> objDb;

private:
    // One static call, its failure logged; false when it failed.
    bool Call(const std::string& method, const engine::JavaArgs& args);
};
