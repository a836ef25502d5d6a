#pragma once
// This app's level parser: the tile game keeps its own levels, so it lists
// none here, and the framework's level grid stays empty.
#include <memory>

#include "screens/level/LevelParseBase.h"

class GameLevelParse : public LevelParseBase {
public:
    static constexpr int ADVIDEO_LEVEL_MIN = 10;

    static GameLevelParse& main();
    // Drops the singleton: the next main() reads the place list again (tests).
    static void ResetMain();
    // Puts another parser in its place (an app's own, or a test's that lists
    // levels); null drops it like ResetMain.
    static void SetMain(std::unique_ptr<GameLevelParse> parser);

    int GetGuankaTotal() override;
    void CleanGuankaList() override { LevelParseBase::CleanGuankaList(); }
    int ParseGuanka() override { return 0; }
    std::shared_ptr<ItemInfo> GetGuankaItemInfo(int index) override { return LevelParseBase::GetGuankaItemInfo(index); }
};
