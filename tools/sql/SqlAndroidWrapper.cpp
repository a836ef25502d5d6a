/*
 * Carries the facade's calls to a Java class and reads rows back through the cursor in a SqlInfo.
 * Calls to Java pass through Call, which opens the class when needed and turns a Java error into a
 * log line and false. The reading methods work on the handle alone and treat one without a cursor
 * as having no rows.
 */
#include "tools/sql/SqlAndroidWrapper.h"

#include "engine/core/Log.h"
#include "tools/sql/SqlCursor.h"

using engine::JavaArg;
using engine::Log;

bool SqlAndroidWrapper::Init() {
    if (javaClass) return true;
    try {
        // The pointer is assigned only after the constructor succeeds, so a throw leaves it null
        // and the next Init tries again.
        javaClass = std::make_unique<engine::JavaClass>(JAVA_CLASS);
    } catch (const engine::JavaError& e) {
        Log::Error(std::string("SqlAndroidWrapper: cannot open the Java class: ") + e.what());
        return false;
    }
    return true;
}

// Java errors stop here. The void methods below drop the result, so their callers learn of a
// failure from the log alone.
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
    // The database object of the answer cannot be kept yet (see the header).
    Call("OpenDB", {JavaArg::Text(dbfile)});
}

void SqlAndroidWrapper::Close() {
    // Tests the class directly instead of calling Init, so closing does not open the Java class
    // when nothing has used it.
    if (javaClass) Call("CloseDB", {});
    objDb.reset();
}

// The handle is non-null even with no database, so a caller must not take it as proof of a result;
// the reading methods below accept it and find no cursor.
std::shared_ptr<SqlInfo> SqlAndroidWrapper::Query(const std::string& sql, const Texts& params) {
    Log::Debug("SqlAndroidWrapper:Query sql=" + sql);
    auto info = std::make_shared<SqlInfo>();
    info->sql = sql;
    if (!objDb) Log::Error("SqlAndroidWrapper:Query no database is open");
    // The cursor of "Query" arrives with the bridge's object results (see the
    // header); until then no query has one.
    Log::Debug("Query AndroidJavaObject obj is null");
    return info;
}

void SqlAndroidWrapper::ExecSQL(const std::string& sql, const Texts& params) {
    if (!objDb) Log::Error("SqlAndroidWrapper:ExecSQL no database is open, nothing run");
}

std::string SqlAndroidWrapper::GetString(SqlInfo* info, const std::string& key) {
    if (!info || !info->obj) return "";
    int index = info->obj->getColumnIndex(key);
    // Column 0 is a valid index, so only a negative one means the column is missing. A missing
    // column, like a missing cursor, reads as an empty string.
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

// False for a missing cursor ends a row loop at once: counting rows on such a handle gives 0.
bool SqlAndroidWrapper::MoveToNext(SqlInfo* info) {
    if (!info || !info->obj) {
        Log::Debug("MoveToNext obj is null");
        return false;
    }
    return info->obj->moveToNext();
}
