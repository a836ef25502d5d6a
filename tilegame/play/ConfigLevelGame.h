#pragma once
// The scoring values of one level, set in its level template.
#include <vector>

#include "engine/serial/FieldVisitor.h"

struct ConfigLevelGame {
    // Score points lost per second and won per match.
    static constexpr float scoreInterval_Decrease = 1.0f;
    static constexpr float scoreInterval_Increase = 3.0f;

    float timeA = 5.0f;  // seconds without a match before the score drains
    std::vector<float> listScrore_Stars{0, 25, 50, 75};
    std::vector<int> listRewards_CoinValue{2, 1, 2, 3};
    std::vector<int> listXReward_Value{2, 3, 4, 5};
    std::vector<int> listXReward_Percent{50, 20, 20, 10};

    void VisitFields(engine::FieldVisitor& v) {
        v("timeA", timeA);
        v("listScrore_Stars", listScrore_Stars);
        v("listRewards_CoinValue", listRewards_CoinValue);
        v("listXReward_Value", listXReward_Value);
        v("listXReward_Percent", listXReward_Percent);
    }
};
