/*
 * Runs the app's SQL on in-memory SQLite databases, one per file name, and serves the results as
 * Java cursors. OpenAs ties a handle to a database, and Query and Exec find it again through their
 * first argument. A query runs to its end at once and its rows are copied into the cursor, so
 * reading them through CallCursor touches no live statement. Handle numbers come from the caller,
 * which also ends them with Release.
 */
#include "engine/platform/DesktopJavaHostDatabase.h"

#include <sqlite3.h>

namespace engine {

namespace {

// Reads the connection's latest error, so it must be built before another SQLite call on that
// connection.
JavaError SqlError(sqlite3* db, const std::string& what) {
    return JavaError("android.database.sqlite.SQLiteException: " + what + ": " + sqlite3_errmsg(db));
}

}  // namespace

void DesktopJavaHostDatabase::OpenAs(JavaObjectId id, const std::string& file) {
    // Two connections to ":memory:" would be two separate databases, so handles on one file name
    // share this connection. The entry here also keeps the tables alive after the last handle is
    // released.
    auto& db = files_[file];
    if (!db) {
        sqlite3* raw = nullptr;
        if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            // SQLite can hand back a connection even when opening fails, and it has to be closed
            // as well.
            sqlite3_close_v2(raw);
            files_.erase(file);
            throw JavaError("android.database.sqlite.SQLiteCantOpenDatabaseException: " + file);
        }
        db.reset(raw, [](sqlite3* d) { sqlite3_close_v2(d); });
    }
    databases_[id] = db;
}

sqlite3* DesktopJavaHostDatabase::DatabaseArg(const JavaArgs& args) const {
    if (args.size() < 2 || args[0].kind != JavaArg::Kind::Object || args[1].kind != JavaArg::Kind::Text)
        throw JavaError("java.lang.NoSuchMethodError: " + std::string(kClass) + " takes a database and a statement");
    auto it = databases_.find(args[0].value);
    if (it == databases_.end()) throw JavaError("java.lang.NullPointerException: no database");
    return it->second.get();
}

DesktopJavaHostDatabase::Cursor DesktopJavaHostDatabase::Run(const JavaArgs& args) const {
    sqlite3* db = DatabaseArg(args);
    const std::string& sql = args[1].text;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        throw SqlError(db, "prepare");
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    // A blank text or a mere comment compiles without an error but yields no statement.
    if (!stmt) throw JavaError("android.database.sqlite.SQLiteException: empty statement");
    // The first two arguments are the database and the statement: with four arguments, two values
    // must meet two placeholders. Below, args[2] goes to parameter 1, as SQLite counts them from
    // 1.
    int values = static_cast<int>(args.size()) - 2;
    if (values != sqlite3_bind_parameter_count(raw))
        throw JavaError("java.lang.IllegalArgumentException: " + std::to_string(values) + " values for " +
                        std::to_string(sqlite3_bind_parameter_count(raw)) + " placeholders");
    for (int i = 0; i < values; ++i) {
        const std::string& v = args[i + 2].text;
        if (sqlite3_bind_text(raw, i + 1, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            throw SqlError(db, "bind");
    }
    Cursor c;
    int n = sqlite3_column_count(raw);
    for (int i = 0; i < n; ++i) c.columns.push_back(sqlite3_column_name(raw, i));
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = c.rows.emplace_back();
        for (int i = 0; i < n; ++i) {
            // The text is fetched before its length, because the fetch may convert the value and
            // the length must be that of the converted text. SQL NULL becomes nullopt, distinct
            // from "".
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
            if (text) row.emplace_back(std::string(text, sqlite3_column_bytes(raw, i)));
            else row.emplace_back(std::nullopt);
        }
    }
    if (rc != SQLITE_DONE) throw SqlError(db, "step");
    return c;
}

// The statement runs before the cursor entry is made, so a failing one leaves no entry behind.
void DesktopJavaHostDatabase::Query(JavaObjectId cursorId, const JavaArgs& args) { cursors_[cursorId] = Run(args); }

void DesktopJavaHostDatabase::Exec(const JavaArgs& args) { Run(args); }

JavaResult DesktopJavaHostDatabase::CallCursor(JavaObjectId id, const std::string& method, JavaReturn ret,
                                               const JavaArgs& args) {
    Cursor& c = cursors_.at(id);
    const int count = static_cast<int>(c.rows.size());
    auto wrong = [&] { return JavaError("java.lang.NoSuchMethodError: android.database.Cursor." + method); };
    JavaResult r;
    // Handled before the closed test, so closing a cursor twice does no harm.
    if (method == "close" && ret == JavaReturn::Void) {
        c.closed = true;
        return r;
    }
    if (c.closed) throw JavaError("java.lang.IllegalStateException: the cursor is closed (" + method + ")");
    if (method == "getCount" && ret == JavaReturn::Int) {
        r.value = count;
    } else if (method == "moveToFirst" && ret == JavaReturn::Bool) {
        c.at = 0;
        r.value = count > 0;
    } else if (method == "moveToNext" && ret == JavaReturn::Bool) {
        // Stops one past the last row: with 2 rows, a move from row 1 gives 2 and false, and
        // further moves stay at 2, where getString throws.
        c.at = std::min(c.at + 1, count);
        r.value = c.at < count;
    } else if (method == "getColumnIndex" && ret == JavaReturn::Int && args.size() == 1 &&
               args[0].kind == JavaArg::Kind::Text) {
        // The first column with exactly this name wins; -1 remains when there is none, and
        // getString refuses that index.
        r.value = -1;
        for (size_t i = 0; i < c.columns.size() && r.value < 0; ++i)
            if (c.columns[i] == args[0].text) r.value = static_cast<int64_t>(i);
    } else if (method == "getString" && ret == JavaReturn::Text && args.size() == 1 &&
               args[0].kind == JavaArg::Kind::Int) {
        int64_t col = args[0].value;
        if (c.at < 0 || c.at >= count || col < 0 || col >= static_cast<int64_t>(c.columns.size()))
            throw JavaError("android.database.CursorIndexOutOfBoundsException: row " + std::to_string(c.at) +
                            " column " + std::to_string(col) + " of " + std::to_string(count) + " rows");
        const auto& v = c.rows[c.at][col];
        r.isNull = !v;
        r.text = v.value_or("");
    } else {
        throw wrong();
    }
    return r;
}

// An id is looked for in both maps; erasing one that is absent does nothing.
void DesktopJavaHostDatabase::Release(JavaObjectId id) {
    databases_.erase(id);
    cursors_.erase(id);
}

void DesktopJavaHostDatabase::Clear() {
    cursors_.clear();
    databases_.clear();
    // Drops the last references, which closes the connections and loses their tables.
    files_.clear();
}

}  // namespace engine
