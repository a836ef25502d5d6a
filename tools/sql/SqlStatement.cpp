/*
 * Builds SQL text from checked words and leaves the values to be bound later. A builder that
 * writes a caller's name into the text checks it first, and leaves through Refused at the first
 * failure or through Built once the text is complete. Column types and operators are looked up
 * while the text is being joined, so a refusal there simply drops the unfinished text. No state is
 * kept between calls.
 */
#include "tools/sql/SqlStatement.h"

#include <algorithm>
#include <cctype>

namespace {

// Entries have to be upper case with single spaces, because FromList compares them with canonical
// input. The whole string must match, so "TEXT UNIQUE" is refused although "TEXT" is listed.
const char* const kTypes[] = {
    "INTEGER", "INT", "TEXT", "REAL", "NUMERIC", "BLOB",
    "INTEGER PRIMARY KEY", "INTEGER PRIMARY KEY AUTOINCREMENT", "TEXT PRIMARY KEY",
    "INTEGER NOT NULL", "TEXT NOT NULL", "REAL NOT NULL",
};
// SelectWhere writes exactly one placeholder after the operator, so an entry here must take a
// single right-hand operand; BETWEEN, for instance, would not fit.
const char* const kOperators[] = {"=", "==", "!=", "<>", "<", "<=", ">", ">=", "LIKE", "GLOB", "IS", "IS NOT"};

// Upper case with runs of blanks folded to one space and no blanks at the ends.
std::string Canonical(const std::string& s) {
    std::string out;
    bool blank = false;
    // Read as unsigned char because std::toupper is undefined for the negative values a plain char
    // can hold.
    for (unsigned char c : s) {
        if (c == ' ' || c == '\t') {
            // A blank is only remembered here and written when another character follows, which
            // drops it at both ends: "  is   not " becomes "IS NOT".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += static_cast<char>(std::toupper(c));
    }
    return out;
}

// N comes from the array itself, so a list can grow without a count to keep in step. Blank input
// becomes "", matches no entry and gives the same "" as an unlisted word.
template <size_t N>
std::string FromList(const std::string& s, const char* const (&list)[N]) {
    std::string c = Canonical(s);
    for (const char* entry : list)
        if (c == entry) return c;
    return "";
}

// A refused word as a log can show it: printable ASCII only, cut long.
std::string Shown(const std::string& s) {
    std::string out;
    // Replacing control characters keeps a refused word from breaking up the log line. The limit
    // counts bytes: a word of 50 shows its first 40, then "...(50 bytes)".
    for (unsigned char c : s.substr(0, 40)) out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    if (s.size() > 40) out += "...(" + std::to_string(s.size()) + " bytes)";
    return "\"" + out + "\"";
}

// Leaves ok at its default false and the text empty, so a refused statement carries nothing that
// could be run.
SqlStatement Refused(const std::string& why) {
    SqlStatement s;
    s.error = why;
    return s;
}

// The one place where ok becomes true, so a builder must have finished all its checks before it
// calls this.
SqlStatement Built(std::string text, std::vector<std::string> params = {}) {
    SqlStatement s;
    s.ok = true;
    s.text = std::move(text);
    s.params = std::move(params);
    return s;
}

// "" when every name passes, else the refusal.
std::string CheckNames(const std::vector<std::string>& names, const char* what) {
    // Stops at the first bad name, so the message reports that one alone.
    for (const auto& n : names)
        if (!SqlStatement::IsName(n)) return std::string("not a ") + what + " name: " + Shown(n);
    return "";
}

// Gives "?, ?, ?" for 3 and "" for 0; InsertInto refuses an empty list beforehand, so it never
// writes empty parentheses.
std::string Placeholders(size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += i ? ", ?" : "?";
    return out;
}

}  // namespace

bool SqlStatement::IsName(const std::string& s) {
    // An empty name has no first character to test and is refused at once. "col_2" passes, "2col"
    // fails here, and "a.b" fails in the scan of the remaining characters.
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string SqlStatement::ColumnType(const std::string& s) { return FromList(s, kTypes); }
std::string SqlStatement::Operator(const std::string& s) { return FromList(s, kOperators); }

SqlStatement SqlStatement::CreateTable(const std::string& name, const std::vector<std::string>& col,
                                       const std::vector<std::string>& colType) {
    if (!IsName(name)) return Refused("not a table name: " + Shown(name));
    // The loop below indexes colType by the length of col, so equal lengths must be settled first.
    if (col.size() != colType.size()) return Refused("column names and types differ in number");
    if (col.empty()) return Refused("a table needs a column");
    if (auto e = CheckNames(col, "column"); !e.empty()) return Refused(e);
    std::string text = "CREATE TABLE " + name + " (";
    for (size_t i = 0; i < col.size(); ++i) {
        // The canonical form goes into the text, not the caller's spelling: table t with columns
        // id and n and types "integer primary key" and "text" gives CREATE TABLE t (id INTEGER
        // PRIMARY KEY, n TEXT).
        std::string type = ColumnType(colType[i]);
        if (type.empty()) return Refused("not a column type: " + Shown(colType[i]));
        text += (i ? ", " : "") + col[i] + " " + type;
    }
    return Built(text + ")");
}

SqlStatement SqlStatement::ReadFullTable(const std::string& table) {
    if (!IsName(table)) return Refused("not a table name: " + Shown(table));
    return Built("SELECT * FROM " + table);
}

SqlStatement SqlStatement::InsertInto(const std::string& table, const std::vector<std::string>& values) {
    if (!IsName(table)) return Refused("not a table name: " + Shown(table));
    if (values.empty()) return Refused("an insert needs a value");
    // No column list is written, so SQL requires as many values as the table has columns. Two
    // values for t give INSERT INTO t VALUES (?, ?).
    return Built("INSERT INTO " + table + " VALUES (" + Placeholders(values.size()) + ")", values);
}

SqlStatement SqlStatement::Delete(const std::string& table, const std::vector<std::string>& cols,
                                  const std::vector<std::string>& values) {
    if (!IsName(table)) return Refused("not a table name: " + Shown(table));
    if (cols.size() != values.size()) return Refused("columns and values differ in number");
    // The lengths are already known to be equal, so this one test also rules out an empty column
    // list, which would leave WHERE with nothing after it.
    if (values.empty()) return Refused("a delete needs a condition");
    if (auto e = CheckNames(cols, "column"); !e.empty()) return Refused(e);
    std::string text = "DELETE FROM " + table + " WHERE ";
    // One matching pair is enough to remove a row, unlike SelectWhere, which joins with AND:
    // columns a and b give DELETE FROM t WHERE a = ? OR b = ?.
    for (size_t i = 0; i < cols.size(); ++i) text += (i ? " OR " : "") + cols[i] + " = ?";
    return Built(text, values);
}

// Removes the rows but keeps the table and its columns.
SqlStatement SqlStatement::DeleteContents(const std::string& table) {
    if (!IsName(table)) return Refused("not a table name: " + Shown(table));
    return Built("DELETE FROM " + table);
}

// The answer lies in whether a row comes back: sqlite_master is SQLite's own list of what the
// database holds.
SqlStatement SqlStatement::IsExitTable(const std::string& name) {
    // The name is a value here (compared, not used as a table), so any text is safe.
    return Built("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name});
}

SqlStatement SqlStatement::SelectWhere(const std::string& table, const std::vector<std::string>& items,
                                       const std::vector<std::string>& col, const std::vector<std::string>& operation,
                                       const std::vector<std::string>& values) {
    if (!IsName(table)) return Refused("not a table name: " + Shown(table));
    if (col.size() != operation.size() || col.size() != values.size())
        return Refused("columns, operators and values differ in number");
    if (items.empty()) return Refused("a select needs an item");
    std::string list;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] != "*" && !IsName(items[i])) return Refused("not a select item: " + Shown(items[i]));
        list += (i ? ", " : "") + items[i];
    }
    if (auto e = CheckNames(col, "column"); !e.empty()) return Refused(e);
    std::string text = "SELECT " + list + " FROM " + table;
    // With no conditions the loop is skipped and the statement selects every row. Columns a and b
    // with operators ">=" and "like" add WHERE a >= ? AND b LIKE ?.
    for (size_t i = 0; i < col.size(); ++i) {
        std::string op = Operator(operation[i]);
        if (op.empty()) return Refused("not an operator: " + Shown(operation[i]));
        text += (i ? " AND " : " WHERE ") + col[i] + " " + op + " ?";
    }
    return Built(text, values);
}

SqlStatement SqlStatement::UpdateInto(const std::string& table, const std::vector<std::string>& cols,
                                      const std::vector<std::string>& colsValues, const std::string& selectKey,
                                      const std::string& selectValue) {
    if (!IsName(table)) return Refused("not a table name: " + Shown(table));
    if (cols.size() != colsValues.size()) return Refused("columns and values differ in number");
    if (cols.empty()) return Refused("an update needs a column");
    if (auto e = CheckNames(cols, "column"); !e.empty()) return Refused(e);
    if (!IsName(selectKey)) return Refused("not a column name: " + Shown(selectKey));
    std::string text = "UPDATE " + table + " SET ";
    for (size_t i = 0; i < cols.size(); ++i) text += (i ? ", " : "") + cols[i] + " = ?";
    std::vector<std::string> params = colsValues;
    // Values are bound by position and the WHERE placeholder stands last, so selectValue has to be
    // added after the column values. Columns a and b with key id give UPDATE t SET a = ?, b = ?
    // WHERE id = ? and three params.
    params.push_back(selectValue);
    return Built(text + " WHERE " + selectKey + " = ?", params);
}
