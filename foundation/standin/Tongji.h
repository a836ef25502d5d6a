#pragma once
// Statistics start-up. Until the statistics bridge lands it only records the
// calls (the Android bridge does nothing either).
#include <string>

namespace Vantor::Tongji {

class Tongji {
public:
    static void Init(const std::string& appKey) {
        ++initCount;
        lastAppKey = appKey;
    }
    static inline int initCount = 0;
    static inline std::string lastAppKey;
};

}  // namespace Vantor::Tongji
