#include "tools/sql/SqlAndroidWrapper.h"

#include "engine/core/Log.h"
#include "tools/sql/SqlJavaCursor.h"

using engine::JavaArg;
using engine::Log;

bool SqlAndroidWrapper::Init() {
    if (javaClass) return true;
    try {
        javaClass = std::make_unique<engine::JavaClass>(JAVA_CLASS);
    } catch (const engine::JavaError& e) {
        Log::Error(std::string("SqlAndroidWrapper: cannot open the Java class: ") + e.what());
        return false;
    }
    return true;
}

bool SqlAndroidWrapper::Call(const std::string& method, const engine::JavaArgs& args) {
    if (!Init()) return false;
    try {
        javaClass->CallStatic(method, args);
    } catch (const engine::JavaError& e) {
        Log::Error("SqlAndroidWrapper: " + method + " failed: " + e.what());
        return false;
    }
    return true;
}

void SqlAndroidWrapper::CopyFromAsset(const std::string& dbfile) { Call("CopyFromAsset", {JavaArg::Text(dbfile)}); }

void SqlAndroidWrapper::SetFromeCache(bool isCache, const std::string& filepath) {
    Call("SetFromeCache", {JavaArg::BoxedBool(isCache), JavaArg::Text(filepath)});
}

void SqlAndroidWrapper::Open(const std::string& dbfile) {
    objDb.Release();
    if (!Init()) return;
    try {
        objDb = javaClass->CallStaticObject("OpenDB", DATABASE_CLASS, {JavaArg::Text(dbfile)});
    } catch (const engine::JavaError& e) {
        Log::Error(std::string("SqlAndroidWrapper: OpenDB failed: ") + e.what());
        return;
    }
    if (!objDb) Log::Error("SqlAndroidWrapper: OpenDB gave no database");
}

void SqlAndroidWrapper::Close() {
    if (javaClass) Call("CloseDB", {});
    objDb.Release();
}

engine::JavaArgs SqlAndroidWrapper::StatementArgs(const std::string& sql, const Texts& params) const {
    engine::JavaArgs args{JavaArg::Object(objDb), JavaArg::Text(sql)};
    for (auto& p : params) args.push_back(JavaArg::Text(p));
    return args;
}

std::shared_ptr<SqlInfo> SqlAndroidWrapper::Query(const std::string& sql, const Texts& params) {
    Log::Debug("SqlAndroidWrapper:Query sql=" + sql);
    auto info = std::make_shared<SqlInfo>();
    info->sql = sql;
    if (!objDb) {
        Log::Error("SqlAndroidWrapper:Query no database is open");
    } else {
        try {
            engine::JavaObject cursor = javaClass->CallStaticObject("Query", CURSOR_CLASS, StatementArgs(sql, params));
            if (cursor) info->obj = std::make_shared<SqlJavaCursor>(std::move(cursor));
        } catch (const engine::JavaError& e) {
            Log::Error(std::string("SqlAndroidWrapper: Query failed: ") + e.what());
        }
    }
    Log::Debug(info->obj ? "SqlAndroidWrapper:Query end" : "Query AndroidJavaObject obj is null");
    return info;
}

void SqlAndroidWrapper::ExecSQL(const std::string& sql, const Texts& params) {
    if (!objDb) {
        Log::Error("SqlAndroidWrapper:ExecSQL no database is open, nothing run");
        return;
    }
    Call("ExecSQL", StatementArgs(sql, params));
}

std::string SqlAndroidWrapper::GetString(SqlInfo* info, const std::string& key) {
    if (!info || !info->obj) return "";
    int index = info->obj->getColumnIndex(key);
    return index < 0 ? "" : info->obj->getString(index);
}

int SqlAndroidWrapper::GetCount(SqlInfo* info) { return info && info->obj ? info->obj->getCount() : 0; }

bool SqlAndroidWrapper::MoveToFirst(SqlInfo* info) {
    if (!info || !info->obj) {
        Log::Debug("MoveToFirst obj is null");
        return false;
    }
    return info->obj->moveToFirst();
}

bool SqlAndroidWrapper::MoveToNext(SqlInfo* info) {
    if (!info || !info->obj) {
        Log::Debug("MoveToNext obj is null");
        return false;
    }
    return info->obj->moveToNext();
}
