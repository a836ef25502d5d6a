#include "foundation/XmlReader.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"

// The document is parsed by pugixml; this file turns it into XmlNode trees:
// each element's character data (text and CDATA, entities decoded) joined,
// everything but elements and character data left out.
namespace {

// Finds whether any element nests deeper than the limit (pugixml walks the
// tree without recursion); also run on the part of a broken document read.
class DepthCheck : public pugi::xml_tree_walker {
public:
    bool tooDeep = false;
    bool for_each(pugi::xml_node& node) override {
        // depth() counts from the document's children at 0.
        tooDeep = node.type() == pugi::node_element && depth() + 1 > XmlReader::kMaxDepth;
        return !tooDeep;
    }
};

// Copies `from` into `to`; the depth was checked before.
void Copy(const pugi::xml_node& from, XmlNode& to) {
    to.name = from.name();
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata: to.text += child.value(); break;
            case pugi::node_element:
                to.children.emplace_back();
                Copy(child, to.children.back());
                break;
            default: break;
        }
    }
}

}  // namespace

std::optional<XmlNode> XmlReader::Parse(std::string_view xml, const std::string& source) {
    pugi::xml_document doc;
    // Whitespace-only character data is kept, as it is data in a string value.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    DepthCheck depth;
    doc.traverse(depth);
    if (depth.tooDeep) {
        engine::Log::Error("XmlReader " + source + ": malformed XML, elements nested too deep (more than " +
                           std::to_string(kMaxDepth) + ")");
        return std::nullopt;
    }
    if (!result) {
        engine::Log::Error("XmlReader " + source + ": malformed XML, " + result.description() + " at offset " +
                           std::to_string(result.offset));
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();
    if (!root) {
        engine::Log::Error("XmlReader " + source + ": malformed XML, no root element");
        return std::nullopt;
    }
    XmlNode out;
    Copy(root, out);
    return out;
}
