#pragma once
// The rules every level must keep for the game to read, deal and show it.
#include <string>
#include <vector>

#include "tools/levelgen/Level.h"

namespace levelgen {

// Returns one readable line per broken rule; empty when the level is sound.
// `expectedNumber` (when not 0) is the number the file name promises.
std::vector<std::string> CheckLevelRules(const Level& level, int expectedNumber = 0);

}  // namespace levelgen
