/*
 * Passes RandomIndex on to Common through one shared object without data of its own.
 */
#pragma once
#include <vector>

#include "foundation/Common.h"

class UtilVantor {
public:
    static UtilVantor& main() {
        static UtilVantor instance;
        return instance;
    }
    std::vector<int> RandomIndex(int size, int newsize) { return Common::RandomIndex(size, newsize); }
};
