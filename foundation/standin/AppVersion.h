#pragma once
// The tablet-edition test of the store-version check. Until that check lands
// no build is a pad package.
class AppVersion {
public:
    static bool appForPad();
};
