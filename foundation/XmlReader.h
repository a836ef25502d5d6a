#pragma once
// The XML reader of the property lists (on pugixml): elements, their
// character data (entities and CDATA decoded) and their child elements.
// Attributes, comments, processing instructions and the document type are
// skipped. Malformed or too deeply nested XML gives nothing and an error line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct XmlNode {
    std::string name;
    // The element's own character data, concatenated.
    std::string text;
    std::vector<XmlNode> children;
};

class XmlReader {
public:
    static constexpr int kMaxDepth = 256;
    // The root element, or nothing.
    static std::optional<XmlNode> Parse(std::string_view xml, const std::string& source = "xml");
};
