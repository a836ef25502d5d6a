/*
 * Turns sorting layer names into list positions, which serve as the first key when batches are
 * sorted. The name list and the lookup map describe the same order and are replaced together.
 * "Default" is present in both, which is what lets an unknown name fall back to it.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    std::vector<std::string> names;
    std::map<std::string, int> index;
    std::set<std::string> reported;
};
State& S() {
    // Filled on first use, so lookups work before Set is called.
    static State s = [] {
        State st;
        st.names = SortingLayers::DefaultNames();
        for (size_t i = 0; i < st.names.size(); ++i) st.index[st.names[i]] = static_cast<int>(i);
        return st;
    }();
    return s;
}
}  // namespace

// Positions run from Default at 0 through Floor1 to Floor20 at 1 to 20, then Tut at 21 up to
// TutHover at 26.
std::vector<std::string> SortingLayers::DefaultNames() {
    std::vector<std::string> v{"Default"};
    for (int i = 1; i <= 20; ++i) v.push_back("Floor" + std::to_string(i));
    for (const char* n : {"Tut", "TutUI", "Move", "TutMove", "Hover", "TutHover"}) v.push_back(n);
    return v;
}

void SortingLayers::Set(std::vector<std::string> names) {
    std::vector<std::string> unique;
    for (auto& n : names)
        if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(n);
    // The first of any duplicates wins, so {A, B, A} becomes Default, A, B. A "Default" already in
    // the list keeps its place, and names before it draw underneath.
    if (std::find(unique.begin(), unique.end(), "Default") == unique.end()) unique.insert(unique.begin(), "Default");
    auto& s = S();
    s.names = std::move(unique);
    s.index.clear();
    // Lets a name that is still unknown be logged again for the new list.
    s.reported.clear();
    for (size_t i = 0; i < s.names.size(); ++i) s.index[s.names[i]] = static_cast<int>(i);
}

const std::vector<std::string>& SortingLayers::names() { return S().names; }

int SortingLayers::IndexOf(const std::string& name) {
    auto& s = S();
    // An empty name means Default and logs nothing.
    auto it = s.index.find(name.empty() ? std::string("Default") : name);
    if (it != s.index.end()) return it->second;
    if (s.reported.insert(name).second) Log::Error("SortingLayers: unknown sorting layer \"" + name + "\"; drawn as Default");
    return s.index["Default"];
}

bool SortingLayers::Has(const std::string& name) { return S().index.count(name) > 0; }

}  // namespace engine
