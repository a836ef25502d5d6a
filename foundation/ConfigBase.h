#pragma once
// A layered key table: layers are asked in order and the first usable answer
// wins, so an app overrides a framework entry by repeating its key.
#include <memory>
#include <string>
#include <vector>

#include "foundation/ConfigInternalBase.h"

class ConfigBase {
public:
    virtual ~ConfigBase() = default;

    // Loads every layer from its file, in order; counts each one.
    void Load();

    std::vector<std::shared_ptr<ConfigInternalBase>> listItem;
    // Layers handled by the last Load, found or not.
    int countLoad = 0;
    std::string fileJson;

protected:
    void OnFinish() { ++countLoad; }
};
