// Random and broken property lists through the XML reader and the plist walk.
// Dictionaries of random texts, escaped as a writer would, must read back text
// for text; anything else must read without crashing.
#include <cstdlib>

#include "foundation/Plist2Dictionary.h"
#include "tests/fuzz/FuzzMain.h"

namespace {
// The last entry must stay last, because MakeInput recognises it by position and not by its text.
const char* const kPieces[] = {"<dict>", "</dict>", "<key>", "</key>", "<string>", "</string>", "<array>",
                               "</array>", "<integer>", "</integer>", "<true/>", "k", "&amp;", "&#x4e2d;",
                               "&#99999999;", "&#0;", "&bogus;", "&", "<![CDATA[", "]]>", "<!--", "-->", "<?x?>",
                               "<", ">", "\"", "=", " a=\"1\"", "/", "\r\n", "\xEF\xBB\xBF", "\xFF",
                               "<!DOCTYPE plist [<!ENTITY e 'x'>]>", "&e;", "NUL"};  // the last piece stands for a zero byte

const char* const kTextPieces[] = {"a", " ", "<", ">", "&", "\"", "'", "]]>", "\n", "\t", "中", "key", "#"};

// Joins one to six pieces, so a text is never empty but may be nothing except blanks and line
// breaks, which the reader then has to keep.
std::string RandomText(std::mt19937& rng) {
    std::string t;
    const int len = std::uniform_int_distribution<int>(1, 6)(rng);
    for (int i = 0; i < len; ++i)
        t += kTextPieces[std::uniform_int_distribution<size_t>(0, std::size(kTextPieces) - 1)(rng)];
    return t;
}

// Escapes as a plist writer does: markup characters as entities, and a
// random choice of CDATA for texts without "]]>".
std::string Escape(const std::string& t, std::mt19937& rng) {
    // A CDATA section ends at the first "]]>", so a text holding that sequence always takes the
    // entity route. Of the others, about one in four is wrapped.
    if (t.find("]]>") == std::string::npos && std::uniform_int_distribution<int>(0, 3)(rng) == 0)
        return "<![CDATA[" + t + "]]>";
    std::string out;
    // Works byte by byte. The bytes of a multi-byte UTF-8 character never equal an ASCII markup
    // character, so they pass through unchanged.
    for (char c : t) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

void CheckRoundTrip(std::mt19937& rng) {
    std::map<std::string, std::string> want;
    std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n";
    const int entries = std::uniform_int_distribution<int>(1, 6)(rng);
    for (int i = 0; i < entries; ++i) {
        // The keys k0 to k5 are distinct, so want.size() equals the number of entries written and
        // the size check below catches a lost or an added one.
        const std::string key = "k" + std::to_string(i), value = RandomText(rng);
        xml += "  <key>" + key + "</key><string>" + Escape(value, rng) + "</string>\n";
        want[key] = value;
    }
    xml += "</dict>\n</plist>\n";
    Plist2Dictionary plist;
    bool ok = plist.LoadXmlData(xml) && plist.dicRoot.size() == want.size();
    // The count test comes before at(), so a missing key makes ok false instead of throwing.
    for (const auto& [key, value] : want) ok = ok && plist.dicRoot.count(key) && plist.dicRoot.at(key).text == value;
    if (!ok) {
        std::fprintf(stderr, "round trip failed for: %s\n", xml.c_str());
        // Aborting turns a wrong text into a crash that ends the run. The document is printed
        // first, because it is built here and is not part of the fuzz input.
        std::abort();
    }
}
}  // namespace

std::string MakeInput(std::mt19937& rng) {
    static int turn = 0;
    // Calls 4, 8, 12 and so on also run a round trip. It draws from the same generator, so it
    // shifts the random sequence used for the input below.
    if (++turn % 4 == 0) CheckRoundTrip(rng);
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    int pieces = std::uniform_int_distribution<int>(0, 60)(rng);
    for (int i = 0; i < pieces; ++i) {
        const size_t k = std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(rng);
        // The zero byte is built with an explicit length, since a C string would end before it and
        // add nothing.
        text += k + 1 == std::size(kPieces) ? std::string(1, '\0') : std::string(kPieces[k]);
    }
    // About half the inputs keep the plist element open, so the reader also meets a sudden end of
    // text.
    if (std::uniform_int_distribution<int>(0, 1)(rng)) text += "</plist>";
    return text;
}

void FuzzOne(const uint8_t* data, size_t size) {
    Plist2Dictionary plist;
    // The answer is ignored, as either result is fine for such input. Passing the size keeps zero
    // bytes inside the string.
    plist.LoadXmlData(std::string(reinterpret_cast<const char*>(data), size));
}
