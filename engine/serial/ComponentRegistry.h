#pragma once
// Maps component type names to factories, for templates and dumps.
//   ENGINE_REGISTER_COMPONENT(ItemTile);   // at namespace scope in ItemTile.cpp
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject*)>;

    template <typename T>
    static bool Register() {
        return RegisterFactory(T::kTypeName, [](GameObject* go) -> Component* { return go->AddComponent<T>(); });
    }
    static bool RegisterFactory(const std::string& typeName, Factory f);
    // Adds a new component of that type to `go`; null (and an error line) if unknown.
    static Component* Create(const std::string& typeName, GameObject* go);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Factory>& Table();
};

#define ENGINE_REG_CAT2(a, b) a##b
#define ENGINE_REG_CAT(a, b) ENGINE_REG_CAT2(a, b)
#define ENGINE_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool ENGINE_REG_CAT(engine_registered_, __LINE__) = \
        ::engine::ComponentRegistry::Register<Type>()

}  // namespace engine
