#include "foundation/XmlReader.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace {

class Parser {
public:
    explicit Parser(std::string_view t) : t_(t) {}

    std::optional<XmlNode> Document() {
        if (t_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
        while (true) {
            SkipSpace();
            if (i_ >= t_.size()) return Fail("no root element");
            if (StartsWith("<?")) {
                if (!SkipPast("?>")) return Fail("unclosed processing instruction");
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return Fail("unclosed comment");
            } else if (StartsWith("<!")) {
                if (!SkipDeclaration()) return Fail("unclosed declaration");
            } else if (t_[i_] == '<') {
                XmlNode root;
                if (!Element(root, 1)) return std::nullopt;
                return root;
            } else {
                return Fail("text before the root element");
            }
        }
    }

    std::string error;

private:
    std::optional<XmlNode> Fail(const char* why) {
        if (error.empty()) error = std::string(why) + " at offset " + std::to_string(i_);
        return std::nullopt;
    }
    bool FailB(const char* why) {
        Fail(why);
        return false;
    }

    bool StartsWith(std::string_view s) const { return t_.substr(i_, s.size()) == s; }
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipSpace() {
        while (i_ < t_.size() && IsSpace(t_[i_])) ++i_;
    }
    bool SkipPast(std::string_view end) {
        size_t at = t_.find(end, i_);
        if (at == std::string_view::npos) return false;
        i_ = at + end.size();
        return true;
    }
    // <!DOCTYPE ...> with an optional [internal subset].
    bool SkipDeclaration() {
        int bracket = 0;
        char quote = 0;
        for (; i_ < t_.size(); ++i_) {
            char c = t_[i_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++bracket;
            } else if (c == ']') {
                --bracket;
            } else if (c == '>' && bracket <= 0) {
                ++i_;
                return true;
            }
        }
        return false;
    }

    std::string Name() {
        size_t start = i_;
        while (i_ < t_.size() && !IsSpace(t_[i_]) && t_[i_] != '/' && t_[i_] != '>' && t_[i_] != '=' &&
               t_[i_] != '<')
            ++i_;
        return std::string(t_.substr(start, i_ - start));
    }

    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // Character data up to the next '<', entities decoded.
    void Text(std::string& out) {
        while (i_ < t_.size() && t_[i_] != '<') {
            char c = t_[i_];
            if (c != '&') {
                out.push_back(c);
                ++i_;
                continue;
            }
            size_t semi = t_.find(';', i_);
            if (semi == std::string_view::npos || semi - i_ > 12) {
                out.push_back(c);
                ++i_;
                continue;
            }
            std::string_view ent = t_.substr(i_ + 1, semi - i_ - 1);
            if (ent == "lt") out.push_back('<');
            else if (ent == "gt") out.push_back('>');
            else if (ent == "amp") out.push_back('&');
            else if (ent == "quot") out.push_back('"');
            else if (ent == "apos") out.push_back('\'');
            else if (ent.size() > 1 && ent[0] == '#') {
                bool hex = ent[1] == 'x' || ent[1] == 'X';
                std::string_view digits = ent.substr(hex ? 2 : 1);
                uint32_t cp = 0;
                bool ok = !digits.empty();
                for (char d : digits) {
                    int v = d >= '0' && d <= '9' ? d - '0'
                            : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                            : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                         : -1;
                    if (v < 0 || cp > 0x10FFFF) {
                        ok = false;
                        break;
                    }
                    cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(v);
                }
                if (ok) AppendUtf8(out, cp);
                else out.append(t_.substr(i_, semi - i_ + 1));
            } else {
                out.append(t_.substr(i_, semi - i_ + 1));
            }
            i_ = semi + 1;
        }
    }

    bool Element(XmlNode& node, int depth) {
        if (depth > XmlReader::kMaxDepth) return FailB("elements nested too deep");
        ++i_;  // '<'
        node.name = Name();
        if (node.name.empty()) return FailB("element without a name");
        // Attributes are skipped.
        while (true) {
            SkipSpace();
            if (i_ >= t_.size()) return FailB("unclosed start tag");
            if (StartsWith("/>")) {
                i_ += 2;
                return true;
            }
            if (t_[i_] == '>') {
                ++i_;
                break;
            }
            if (Name().empty()) return FailB("bad attribute");
            SkipSpace();
            if (i_ >= t_.size() || t_[i_] != '=') return FailB("attribute without a value");
            ++i_;
            SkipSpace();
            if (i_ >= t_.size() || (t_[i_] != '"' && t_[i_] != '\'')) return FailB("unquoted attribute value");
            char q = t_[i_++];
            size_t end = t_.find(q, i_);
            if (end == std::string_view::npos) return FailB("unclosed attribute value");
            i_ = end + 1;
        }
        while (true) {
            if (i_ >= t_.size()) return FailB("unclosed element");
            if (StartsWith("</")) {
                i_ += 2;
                std::string closing = Name();
                SkipSpace();
                if (closing != node.name || i_ >= t_.size() || t_[i_] != '>') return FailB("mismatched end tag");
                ++i_;
                return true;
            }
            if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return FailB("unclosed comment");
            } else if (StartsWith("<![CDATA[")) {
                i_ += 9;
                size_t end = t_.find("]]>", i_);
                if (end == std::string_view::npos) return FailB("unclosed CDATA");
                node.text.append(t_.substr(i_, end - i_));
                i_ = end + 3;
            } else if (StartsWith("<?")) {
                if (!SkipPast("?>")) return FailB("unclosed processing instruction");
            } else if (t_[i_] == '<') {
                node.children.emplace_back();
                if (!Element(node.children.back(), depth + 1)) return false;
            } else {
                Text(node.text);
            }
        }
    }

    std::string_view t_;
    size_t i_ = 0;
};

}  // namespace

std::optional<XmlNode> XmlReader::Parse(std::string_view xml, const std::string& source) {
    Parser p(xml);
    auto root = p.Document();
    if (!root) engine::Log::Error("XmlReader " + source + ": malformed XML, " + p.error);
    return root;
}
