#pragma once
// App-wide switch: while `disableLayout` is true, layout passes do nothing.
class DataCommon {
public:
    static DataCommon& main() {
        static DataCommon instance;
        return instance;
    }
    bool disableLayout = false;
};
