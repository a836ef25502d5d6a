#pragma once
// The review-mode and tablet-edition answers of the store-version check. Until
// that check lands, the review state is only what is stored, and a pad
// package is told by its package name.
class AppVersion {
public:
    // The stored review flag "app_check_finished2" (default 0) is not 0.
    static bool appCheckHasFinished();
    // The package name (from the app-information bridge) contains ".pad" or
    // ".ipad".
    static bool appForPad();
};
