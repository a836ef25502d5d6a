/*
 * Keeps one map from type name to factory, filled by registration and read by name when components
 * are created; the first factory for a name stays, and later ones are refused with an error.
 */
#include "engine/serial/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

std::map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Table() {
    // Built on first use, so registrations made from static initialisers in other source files
    // find a constructed map whatever order they run in.
    static std::map<std::string, Factory> table;
    return table;
}

bool ComponentRegistry::RegisterFactory(const std::string& typeName, Factory f) {
    auto& t = Table();
    if (t.count(typeName)) {
        Log::Error("component type registered twice: " + typeName);
        return false;
    }
    t[typeName] = std::move(f);
    return true;
}

Component* ComponentRegistry::Create(const std::string& typeName, GameObject* go) {
    auto& t = Table();
    auto it = t.find(typeName);
    if (it == t.end()) {
        Log::Error("unknown component type: " + typeName);
        return nullptr;
    }
    return it->second(go);
}

bool ComponentRegistry::Has(const std::string& typeName) { return Table().count(typeName) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}

}  // namespace engine
