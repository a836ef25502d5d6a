/*
 * Turns a parsed XML tree into nested values. ReadValue picks the kind from the element name and
 * hands containers to ReadArray or ReadDict, which call it again for their children, so the
 * recursion is as deep as the document. Both file loaders only fetch the text and pass it to
 * LoadXmlData, which fills dicRoot. A failed load leaves dicRoot empty, with nothing kept from an
 * earlier one.
 */
#include "foundation/Plist2Dictionary.h"

#include "engine/core/Log.h"
#include "foundation/FileUtil.h"
#include "foundation/XmlReader.h"

namespace {

// One value element: a text (string or integer), a list or a dictionary;
// false for any other element, which is skipped.
bool ReadValue(const XmlNode& node, PlistValue& v);

void ReadArray(const XmlNode& node, std::vector<PlistValue>& out) {
    for (auto& child : node.children) {
        PlistValue v;
        // A skipped element leaves no gap: string, real, string gives a list of two, so an index
        // may differ from the position in the file.
        if (ReadValue(child, v)) out.push_back(std::move(v));
    }
}

void ReadDict(const XmlNode& node, std::map<std::string, PlistValue>& out) {
    std::string key = "key";
    for (auto& child : node.children) {
        if (child.name == "key") {
            // The key stays in force until the next one. Key "a" followed by strings "1" and "2"
            // stores "2" under "a", and a key whose value is skipped gets no entry.
            key = child.text;
            continue;
        }
        PlistValue v;
        if (ReadValue(child, v)) out[key] = std::move(v);
    }
}

bool ReadValue(const XmlNode& node, PlistValue& v) {
    if (node.name == "string" || node.name == "integer") {
        // The kind stays at its default, Text, and an integer is kept as written, without
        // conversion or range check.
        v.text = node.text;
    } else if (node.name == "array") {
        v.kind = PlistValue::Kind::List;
        ReadArray(node, v.list);
    } else if (node.name == "dict") {
        v.kind = PlistValue::Kind::Dict;
        ReadDict(node, v.dict);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool Plist2Dictionary::LoadFile(const std::string& fileName) {
    auto text = FileUtil::ReadStringFromResources(fileName);
    if (!text) {
        dicRoot.clear();
        engine::Log::Error("Plist2Dictionary LoadFile missing resource " + fileName);
        return false;
    }
    return LoadXmlData(*text);
}

bool Plist2Dictionary::LoadFileAsset(const std::string& file) {
    auto text = FileUtil::ReadStringAsset(file);
    if (!text) {
        dicRoot.clear();
        engine::Log::Error("Plist2Dictionary LoadFileAsset missing file " + file);
        return false;
    }
    return LoadXmlData(*text);
}

bool Plist2Dictionary::LoadXmlData(const std::string& xml) {
    dicRoot.clear();
    auto root = XmlReader::Parse(xml, "plist");
    if (!root) return false;
    for (auto& child : root->children) {
        if (child.name == "dict") {
            ReadDict(child, dicRoot);
            return true;
        }
    }
    engine::Log::Error("Plist2Dictionary no dict under the root element");
    return false;
}
