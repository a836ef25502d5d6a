#pragma once
// Object templates loaded once per run, by resource path or by key in the
// object-template table, and kept. A missing template is not cached, so the
// next request tries again.
#include <map>
#include <memory>
#include <string>

#include "engine/serial/Template.h"

class PrefabCache {
public:
    static PrefabCache& main();
    static void ResetMain();

    PrefabCache() { Init(); }
    void Init();

    // Every ".prefab" is removed from the path; null when there is no such template.
    std::shared_ptr<engine::Template> Load(const std::string& filepath);
    // Load of the key's path in ConfigPrefab::main(); null for a key without a path.
    std::shared_ptr<engine::Template> LoadByKey(const std::string& key);
    void DeleteItem(const std::string& key);
    void DestoryAllItem();

    static std::string PathOf(const std::string& filepath);

    std::map<std::string, std::shared_ptr<engine::Template>> dicItem;
};
