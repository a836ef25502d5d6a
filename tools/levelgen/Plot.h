#pragma once
// Draws the difficulty curve over the levels as a PNG: tiles, floors, kinds
// and the solver's win share, one panel each.
#include <string>
#include <vector>

namespace levelgen {

struct CurvePoint {
    int level = 0;
    int tiles = 0;
    int floors = 0;
    int kinds = 0;
    double winPercent = 0.0;
};

bool WriteCurvePng(const std::string& path, const std::vector<CurvePoint>& points, std::string& error);

}  // namespace levelgen
