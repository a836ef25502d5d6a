#pragma once
// One file of the icon set: where it is resized from, where it goes, and its
// size in pixels.
#include <string>

struct IconInfo {
    std::string srcPath;
    std::string dstPath;
    int w = 0;
    int h = 0;
};
