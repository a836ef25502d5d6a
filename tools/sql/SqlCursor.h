#pragma once
// The rows a platform query gives back, read the way a device cursor is: a
// row count, column lookup by name, texts of the current row and the two
// moves. The platform wrapper hands one out per query (SqlInfo::obj).
#include <string>

class SqlCursor {
public:
    virtual ~SqlCursor() = default;
    virtual int getCount() = 0;
    // -1 when there is no such column.
    virtual int getColumnIndex(const std::string& name) = 0;
    virtual std::string getString(int columnIndex) = 0;
    virtual bool moveToFirst() = 0;
    virtual bool moveToNext() = 0;
};
