/*
 * Keeps one replaceable level parser in a static slot and creates the default one on demand.
 */
#include "screens/level/GameLevelParse.h"

#include <memory>

namespace {
std::unique_ptr<GameLevelParse>& Slot() {
    static std::unique_ptr<GameLevelParse> s;
    return s;
}
}  // namespace

GameLevelParse& GameLevelParse::main() {
    auto& s = Slot();
    if (!s) s = std::make_unique<GameLevelParse>();
    return *s;
}

void GameLevelParse::ResetMain() { Slot().reset(); }

// Destroys the previous parser, so a reference taken earlier from main() must not be used
// afterwards.
void GameLevelParse::SetMain(std::unique_ptr<GameLevelParse> parser) { Slot() = std::move(parser); }

int GameLevelParse::GetGuankaTotal() {
    ParseGuanka();
    return static_cast<int>(listGuanka.size());
}
