#pragma once
// The ordered list of named sorting layers: renderers and canvases on a later
// layer draw over those on an earlier one. The list is a scene setting; the
// default holds the layers the tile game uses.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list. "Default" is added at the front when missing.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // The position of a layer in the list; unknown names (logged once each)
    // sort as "Default".
    static int IndexOf(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> DefaultNames();
    static void Reset() { Set(DefaultNames()); }
};

}  // namespace engine
