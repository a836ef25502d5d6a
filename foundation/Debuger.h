#pragma once
// The framework's debug log: the engine's debug channel (which the tile
// game's first scene switches off), silent in mini-program builds unless a
// line is marked always.
#include <string>

class Debuger {
public:
    static void Log(const std::string& str, bool isAlways = false);
    static void LogLayOut(const std::string& str, bool isAlways = false) { Log(str, isAlways); }
};
