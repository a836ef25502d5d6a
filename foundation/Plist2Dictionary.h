#pragma once
// Reads an XML property list into nested dictionaries and lists. `string` and
// `integer` elements give their text; other value kinds are skipped.
#include <map>
#include <string>
#include <vector>

struct PlistValue {
    enum class Kind { Text, List, Dict };
    Kind kind = Kind::Text;
    std::string text;
    std::vector<PlistValue> list;
    std::map<std::string, PlistValue> dict;
};

class Plist2Dictionary {
public:
    // Each answers whether a property list was read; dicRoot is emptied first.
    bool LoadFile(const std::string& fileName);      // a packaged resource
    bool LoadFileAsset(const std::string& file);     // a packaged asset, or any readable file
    bool LoadXmlData(const std::string& xml);

    // The root element's first `dict`. A value before any `key` is stored
    // under the name "key"; a repeated key keeps the last value.
    std::map<std::string, PlistValue> dicRoot;
};
