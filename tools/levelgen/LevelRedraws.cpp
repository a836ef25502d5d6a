#include "tools/levelgen/LevelRedraws.h"

#include <algorithm>
#include <sstream>

namespace levelgen {

int RedrawFor(int number, uint64_t seed) {
    if (seed != RecordedRedrawSeed()) return 0;
    const auto& table = RecordedRedraws();
    const auto it = std::lower_bound(table.begin(), table.end(), number,
                                     [](const LevelRedraw& r, int n) { return r.level < n; });
    return it != table.end() && it->level == number ? it->redraw : 0;
}

std::string RedrawTableSource(uint64_t seed, const std::vector<LevelRedraw>& redraws) {
    std::vector<LevelRedraw> listed;
    for (const LevelRedraw& r : redraws)
        if (r.redraw > 0) listed.push_back(r);
    std::sort(listed.begin(), listed.end(), [](const LevelRedraw& a, const LevelRedraw& b) { return a.level < b.level; });
    std::ostringstream o;
    o << "// Written by tm_levelgen_cli generate: the redraw of every level whose first\n"
         "// board the solver won too rarely (see LevelRedraws.h). Do not edit by hand.\n"
         "#include \"tools/levelgen/LevelRedraws.h\"\n\n"
         "namespace levelgen {\n\n"
         "uint64_t RecordedRedrawSeed() { return "
      << seed << "ULL; }\n\n"
         "const std::vector<LevelRedraw>& RecordedRedraws() {\n"
         "    static const std::vector<LevelRedraw> table = {";
    for (size_t i = 0; i < listed.size(); ++i) {
        o << (i % 8 == 0 ? "\n        " : " ") << '{' << listed[i].level << ", " << listed[i].redraw << "},";
    }
    o << (listed.empty() ? "" : "\n    ") << "};\n    return table;\n}\n\n}  // namespace levelgen\n";
    return o.str();
}

}  // namespace levelgen
