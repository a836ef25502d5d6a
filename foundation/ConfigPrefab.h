#pragma once
// Object-template key -> resource path of the template. Layers in lookup
// order: the app's file, the app-common file, the framework's file.
#include <memory>
#include <string>

#include "foundation/ConfigBase.h"

class ConfigPrefabInternal : public ConfigInternalBase {
public:
    // The key's text; "" (and a log line) when the layer lacks it.
    std::string GetPrefab(const std::string& key) const;
};

class ConfigPrefab : public ConfigBase {
public:
    static ConfigPrefab& main();
    static void ResetMain();

    ConfigPrefab();

    // "" for a blank key; else the first non-blank answer of the layers in order.
    std::string GetPrefab(const std::string& key) const;

    std::shared_ptr<ConfigPrefabInternal> prefabApp;
    std::shared_ptr<ConfigPrefabInternal> prefabAppCommon;
    std::shared_ptr<ConfigPrefabInternal> prefabCommon;
};
