#pragma once
// The privacy consent record. Until the consent page lands, consent is only
// what a test sets.
class DataPrivacy {
public:
    static DataPrivacy& main() {
        static DataPrivacy instance;
        return instance;
    }
    bool isFinish = false;
};
