/*
 * Forwards each cursor operation to a Java object by method name. All calls pass through one
 * helper, which turns a missing object or a thrown JavaError into a fallback value, so callers
 * have no such exception to handle.
 */
#include "tools/sql/SqlJavaCursor.h"

#include "engine/core/Log.h"

using engine::JavaArg;
using engine::JavaError;

namespace {

// T is deduced from the fallback, which therefore has to have the method's return type; getString
// passes std::string() because a bare "" would make T a character pointer.
template <typename T, typename F>
T Read(engine::JavaObject& cursor, const char* method, T fallback, F&& read) {
    if (!cursor) return fallback;
    try {
        return read();
    } catch (const JavaError& e) {
        engine::Log::Error(std::string("SqlJavaCursor: ") + method + " failed: " + e.what());
        return fallback;
    }
}

}  // namespace

SqlJavaCursor::~SqlJavaCursor() { close(); }

int SqlJavaCursor::getCount() {
    return Read(cursor_, "getCount", 0, [&] { return cursor_.CallInt("getCount"); });
}

int SqlJavaCursor::getColumnIndex(const std::string& name) {
    return Read(cursor_, "getColumnIndex", -1,
                [&] { return cursor_.CallInt("getColumnIndex", {JavaArg::Text(name)}); });
}

std::string SqlJavaCursor::getString(int columnIndex) {
    return Read(cursor_, "getString", std::string(),
                [&] { return cursor_.CallString("getString", {JavaArg::Int(columnIndex)}); });
}

bool SqlJavaCursor::moveToFirst() {
    return Read(cursor_, "moveToFirst", false, [&] { return cursor_.CallBool("moveToFirst"); });
}

bool SqlJavaCursor::moveToNext() {
    return Read(cursor_, "moveToNext", false, [&] { return cursor_.CallBool("moveToNext"); });
}

void SqlJavaCursor::close() {
    Read(cursor_, "close", false, [&] {
        cursor_.Call("close");
        return true;
    });
    // Stands outside the guarded call, so the reference is released even when the Java close fails
    // with a JavaError.
    cursor_.Release();
}
