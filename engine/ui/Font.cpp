/*
 * Resolves font names to files, opens them through SDL_ttf at a pixel size, measures text and
 * converts between UTF-8 and code points. Measuring text runs in a fixed order: Resolve picks a
 * face, FaceFor may replace it with the CJK face, and Open returns a cached handle. All state sits
 * in one Library object, which owns the open fonts, so callers must not close a handle they get.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Absolute paths: a font not installed at its place makes Open log an error and return null.
const char* kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const char* kLiberationSansBold = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
const char* kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
const char* kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const char* kWqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Goes through unsigned char because std::tolower is undefined for negative values, which bytes of
// UTF-8 text can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Keys of `names` are lower case. `open` is keyed by file, face index and size, and also holds
// null for fonts that failed to open. `reported` remembers which problems were logged, with a
// "name:" or "file:" prefix to keep the two kinds apart.
struct Library {
    std::map<std::string, FontLibrary::Face> names;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open;
    std::set<std::string> reported;
    bool ttfReady = false;
    bool ttfFailed = false;

    Library() {
        names["arial"] = {kLiberationSans, 0};
        names["arial bold"] = {kLiberationSansBold, 0};
        names["liberation sans"] = {kLiberationSans, 0};
        names["liberationsans"] = {kLiberationSans, 0};
        names["comfortaa"] = {kComfortaa, 0};
        names["comfortaa bold"] = {kComfortaaBold, 0};
        for (const char* n : {"simhei", "font/simhei", "simhei sdf", "wenquanyi micro hei", "wqy-microhei",
                              "microsoft yahei", "noto sans cjk sc", "cjk"})
            names[n] = {kWqy, 0};
    }
    // Fonts have to be closed before TTF_Quit shuts the library down.
    ~Library() {
        for (auto& [k, f] : open)
            if (f) TTF_CloseFont(f);
        open.clear();
        if (ttfReady) TTF_Quit();
    }
    // Starts SDL_ttf on first use. A failure is remembered, so it is tried and logged once and not
    // on every call.
    bool EnsureTtf() {
        if (ttfReady) return true;
        if (ttfFailed) return false;
        if (TTF_Init() != 0) {
            ttfFailed = true;
            Log::Error(std::string("FontLibrary: font engine failed to start: ") + TTF_GetError());
            return false;
        }
        ttfReady = true;
        return true;
    }
};

// Built on the first call, so code running during static initialization can already use it.
Library& L() {
    static Library lib;
    return lib;
}

}  // namespace

// Only records where the font came from; a damaged file is noticed later, when Open is called for
// it.
std::shared_ptr<Font> ResourceLoader<Font>::Load(const std::string& file, const std::string& path) {
    auto f = std::make_shared<Font>();
    f->file = file;
    f->resourcePath = path;
    return f;
}

// Lower-cased to match the lookup in Resolve; an existing entry of the same name is replaced.
void FontLibrary::Map(const std::string& name, const std::string& file, int faceIndex) {
    L().names[Lower(name)] = {file, faceIndex};
}

FontLibrary::Face FontLibrary::CjkFace() { return {kWqy, 0}; }

// Tries the whole name, then the part after the last slash, then a resource file, and ends at the
// CJK face. "Fonts/SimHei" is not listed as a whole, but its last part "simhei" is. An empty name
// gets the default without a warning.
FontLibrary::Face FontLibrary::Resolve(const std::string& name) {
    auto& lib = L();
    std::string key = Lower(name);
    if (auto it = lib.names.find(key); it != lib.names.end()) return it->second;
    if (!name.empty()) {
        // A font name may carry a style suffix or a path: "Fonts/Comfortaa-Bold".
        std::string base = key.substr(key.find_last_of('/') == std::string::npos ? 0 : key.find_last_of('/') + 1);
        if (auto it = lib.names.find(base); it != lib.names.end()) return it->second;
        // Searches with the name as given, not the lower-case key, since file names can be
        // case-sensitive.
        if (auto file = Resources::FindResourceFile(name, ResourceLoader<Font>::Extensions())) {
            Face f{*file, 0};
            // Stored under the full key so that the next call ends at the first lookup.
            lib.names[key] = f;
            return f;
        }
        if (lib.reported.insert("name:" + key).second)
            Log::Warning("FontLibrary: no font named \"" + name + "\"; using the default font");
    }
    return CjkFace();
}

TTF_Font* FontLibrary::Open(const Face& face, int pixelSize) {
    auto& lib = L();
    if (!lib.EnsureTtf()) return nullptr;
    // Clamped before the key is made, so sizes 0 and -5 share the entry for 1.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_tuple(face.file, face.index, pixelSize);
    if (auto it = lib.open.find(key); it != lib.open.end()) return it->second;
    TTF_Font* f = nullptr;
    // With an error code, exists reports trouble as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(face.file, ec)) f = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!f) {
        if (lib.reported.insert("file:" + face.file).second)
            Log::Error("FontLibrary: cannot open font " + face.file + ": " +
                       (std::filesystem::exists(face.file, ec) ? TTF_GetError() : "file missing"));
    } else {
        TTF_SetFontKerning(f, 0);  // advances add up to the drawn width
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // Failures are stored too, which keeps a missing file from being tried again on every call.
    lib.open[key] = f;
    return f;
}

// Chooses one face for the whole text: a single glyph missing from the preferred font moves the
// entire string to the CJK face, so a string never mixes two fonts.
FontLibrary::Face FontLibrary::FaceFor(const std::string& text, const Face& preferred, int pixelSize) {
    if (preferred == CjkFace()) return preferred;
    TTF_Font* f = Open(preferred, pixelSize);
    if (!f) return CjkFace();
    for (char32_t cp : DecodeUtf8(text)) {
        // Control characters such as line breaks are not drawn; testing them could force the CJK
        // face for no reason.
        if (cp < 0x20 || cp == 0x7f) continue;
        if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return CjkFace();
    }
    return preferred;
}

// Adds up the advances and passes over line breaks, so the result is the sum of all lines and not
// the longest: "AB\nC" at 10 pixels each gives 30.
float FontLibrary::MeasureWidth(const std::string& text, const std::string& fontName, int pixelSize) {
    Face face = FaceFor(text, Resolve(fontName), pixelSize);
    TTF_Font* f = Open(face, pixelSize);
    if (!f) return 0;
    float w = 0;
    for (char32_t cp : DecodeUtf8(text)) {
        int minx, maxx, miny, maxy, adv = 0;
        if (cp == '\n' || cp == '\r') continue;
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) w += adv;
    }
    return w;
}

// Picks the face from this character alone. In mixed text, MeasureWidth may take the same
// character from the CJK face, so summed glyph advances can differ from its result.
float FontLibrary::GlyphAdvance(char32_t cp, const std::string& fontName, int pixelSize) {
    Face face = FaceFor(EncodeUtf8(std::u32string(1, cp)), Resolve(fontName), pixelSize);
    TTF_Font* f = Open(face, pixelSize);
    if (!f || !TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return 0;
    int minx, maxx, miny, maxy, adv = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) return 0;
    return static_cast<float>(adv);
}

// Uses the resolved face without looking at any text, and falls back to the pixel size when the
// font cannot be opened.
float FontLibrary::LineHeight(const std::string& fontName, int pixelSize) {
    TTF_Font* f = Open(Resolve(fontName), pixelSize);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(pixelSize);
}

// Malformed input never fails: the bad part becomes U+FFFD and decoding goes on where it can.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int len;
        // The lead byte gives the length and the top bits; each following byte adds six more. E4
        // BD A0 starts as 4, grows to 0x13D and ends as 0x4F60.
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the string gives one replacement character for all that
        // is left, and keeps the loop below from reading past the end.
        if (i + len > n) {
            out.push_back(0xFFFD);
            break;
        }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Surrogates and values above 0x10FFFF are not valid characters, even when their bytes are
        // well formed.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Steps over one byte only, so a good character after a broken lead byte survives: C3
            // 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Splits each code point into six-bit groups behind a lead byte that marks the length: 0x4F60
// becomes E4 BD A0. Values are not checked, so callers must pass valid code points.
std::string EncodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) out += static_cast<char>(cp);
        else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace engine
