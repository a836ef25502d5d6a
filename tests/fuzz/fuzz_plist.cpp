// Random and broken property lists through the XML reader and the plist walk.
#include "foundation/Plist2Dictionary.h"
#include "tests/fuzz/FuzzMain.h"

namespace {
const char* const kPieces[] = {"<dict>", "</dict>", "<key>", "</key>", "<string>", "</string>", "<array>",
                               "</array>", "<integer>", "</integer>", "<true/>", "k", "&amp;", "&#x4e2d;",
                               "&#99999999;", "&", "<![CDATA[", "]]>", "<!--", "-->", "<?x?>", "<", ">",
                               "\"", "=", " a=\"1\"", "/"};
}  // namespace

std::string MakeInput(std::mt19937& rng) {
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    int pieces = std::uniform_int_distribution<int>(0, 60)(rng);
    for (int i = 0; i < pieces; ++i)
        text += kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(rng)];
    if (std::uniform_int_distribution<int>(0, 1)(rng)) text += "</plist>";
    return text;
}

void FuzzOne(const uint8_t* data, size_t size) {
    Plist2Dictionary plist;
    plist.LoadXmlData(std::string(reinterpret_cast<const char*>(data), size));
}
