#pragma once
// A cursor of the device's Java layer (the answer of DBInterfaceHost's
// "Query") read through the bridge. A Java error of a read is logged and
// answers nothing (0, -1, "" or false). The Java cursor is closed once, by
// close() or when this handle goes, and its reference released with it.
#include "engine/platform/JavaObject.h"
#include "tools/sql/SqlCursor.h"

class SqlJavaCursor : public SqlCursor {
public:
    explicit SqlJavaCursor(engine::JavaObject cursor) : cursor_(std::move(cursor)) {}
    ~SqlJavaCursor() override;

    int getCount() override;
    int getColumnIndex(const std::string& name) override;
    std::string getString(int columnIndex) override;
    bool moveToFirst() override;
    bool moveToNext() override;
    void close() override;

private:
    engine::JavaObject cursor_;
};
