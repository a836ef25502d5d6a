#pragma once
// The desktop host's com.vantor.common.DBInterfaceHost: databases kept in
// memory by SQLite, one per file name, alive until the host is reset, and the
// cursors of their queries. A query runs to its end at once and its cursor
// holds the rows, read the way a device cursor is: before the first row
// until a move, getString of NULL answers a null text, a read off the rows or
// on a closed cursor throws. Statements carry their values as text arguments
// after the statement, bound to its "?" placeholders in order; an SQL error
// throws as the device's SQLiteException.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

struct sqlite3;

namespace engine {

class DesktopJavaHostDatabase {
public:
    static constexpr const char* kClass = "com.vantor.common.DBInterfaceHost";

    // The database of `file` under the object `id` (made empty on its first open).
    void OpenAs(JavaObjectId id, const std::string& file);
    bool IsDatabase(JavaObjectId id) const { return databases_.count(id) > 0; }
    bool IsCursor(JavaObjectId id) const { return cursors_.count(id) > 0; }
    // "Query" and "ExecSQL": args are the database, the statement and its values.
    // Query runs the statement and keeps its rows under the cursor `cursorId`.
    void Query(JavaObjectId cursorId, const JavaArgs& args);
    void Exec(const JavaArgs& args);
    // A method of the cursor `id`.
    JavaResult CallCursor(JavaObjectId id, const std::string& method, JavaReturn ret, const JavaArgs& args);
    void Release(JavaObjectId id);
    // Drops every database and cursor.
    void Clear();

private:
    struct Cursor {
        std::vector<std::string> columns;
        std::vector<std::vector<std::optional<std::string>>> rows;
        int at = -1;
        bool closed = false;
    };
    sqlite3* DatabaseArg(const JavaArgs& args) const;
    Cursor Run(const JavaArgs& args) const;

    std::map<std::string, std::shared_ptr<sqlite3>> files_;
    std::map<JavaObjectId, std::shared_ptr<sqlite3>> databases_;
    std::map<JavaObjectId, Cursor> cursors_;
};

}  // namespace engine
