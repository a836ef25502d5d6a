#pragma once
// The level file: one compact JSON object per level, one line per floor.
//
// {"level": N, "origin": [x, y], "floors": [{"offset": [0, 0.6], "cells": [[x, y], ...]}, ...],
//  "kinds": [itemType, ...], "configLevelGame": {...}}
#include <string>

#include "tools/levelgen/Level.h"

namespace levelgen {

std::string LevelToJson(const Level& level);

// Reads a level file's text. On malformed input returns false and explains
// why in `error`; `out` is then left unspecified.
bool LevelFromJson(const std::string& text, Level& out, std::string& error);

// Reads a level file from disk; a missing or unreadable file is an error too.
bool LoadLevelFile(const std::string& path, Level& out, std::string& error);

std::string LevelFileName(int number);  // "Level<N>.json"

}  // namespace levelgen
