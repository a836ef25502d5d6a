#pragma once
// The base of the records an app keeps in its database: nothing in common yet.
class DBItemInfoBase {
public:
    virtual ~DBItemInfoBase() = default;
};
