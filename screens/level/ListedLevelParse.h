#pragma once
// A level parser that lists a given number of levels, ids "1", "2", ...:
// the level grid of an app whose parser fills its level list, for tests and
// scenarios (this app's own parser lists none).
#include <string>

#include "screens/level/GameLevelParse.h"

class ListedLevelParse : public GameLevelParse {
public:
    explicit ListedLevelParse(int count) : count_(count < 0 ? 0 : count) {}

    int ParseGuanka() override {
        listGuanka.clear();
        for (int i = 0; i < count_; ++i) {
            auto info = std::make_shared<ItemInfo>();
            info->id = std::to_string(i + 1);
            info->index = i;
            listGuanka.push_back(std::move(info));
        }
        return count_;
    }

private:
    int count_;
};
