#pragma once
// Whether the start-up splash with the health notice is shown.
class DataGameSplash {
public:
    static DataGameSplash& main();

    // In order, the first rule deciding: the editor shows it; mini programs
    // do not; channel game4399 does; taptap, huawei, children's builds and
    // Google Play builds do not; otherwise every platform but iOS does.
    bool isShow() const;
};
