#pragma once
// One layer of a layered key table: a file and its parsed JSON object.
#include <string>

#include "foundation/JsonUtil.h"

class ConfigInternalBase {
public:
    virtual ~ConfigInternalBase() = default;

    // Reads and parses the file. A missing file, malformed JSON or a root that
    // is not an object leaves the layer without a root and answers false.
    virtual bool Load(const std::string& filePath);
    bool IsHasKey(const std::string& key) const;
    bool HasRoot() const { return !rootJson.is_null(); }

    // Null until loaded, or when the file is absent or unusable.
    JsonData rootJson;
    // Resource-relative path without a leading slash, or an absolute cloud path.
    std::string fileJson;
    bool isCloud = false;
};
