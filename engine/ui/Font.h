#pragma once
// Fonts by name. "Arial" is drawn with Liberation Sans, "Comfortaa" with
// Comfortaa, "simhei" and the CJK names with WenQuanYi Micro Hei; other names
// are looked up as packaged font resources (.ttf .otf .ttc) and otherwise fall
// back to the CJK-capable default. A text holding characters its font lacks is
// drawn with the CJK font. Glyphs are rasterised by SDL_ttf; nothing here
// needs a display.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A packaged font file.
struct Font : Asset {
    std::string file;
    int faceIndex = 0;
};

template <>
struct ResourceLoader<Font> {
    static std::vector<std::string> Extensions() { return {".ttf", ".otf", ".ttc"}; }
    static std::shared_ptr<Font> Load(const std::string& file, const std::string& path);
};

class FontLibrary {
public:
    struct Face {
        std::string file;
        int index = 0;
        bool operator==(const Face&) const = default;
    };

    // Maps a font name (compared without case) to a font file.
    static void Map(const std::string& name, const std::string& file, int faceIndex = 0);
    // The file for a font name (see above); the file may be missing on disk.
    static Face Resolve(const std::string& name);
    static Face CjkFace();
    // An open font at a pixel size, null (and one error line per file) when
    // the file cannot be opened. Kept open for the run.
    static TTF_Font* Open(const Face& face, int pixelSize);
    // The face that can draw every character of `text`: `preferred`, else the
    // CJK face.
    static Face FaceFor(const std::string& text, const Face& preferred, int pixelSize);

    // Width in pixels of one line of text at a pixel size (no wrapping).
    static float MeasureWidth(const std::string& text, const std::string& fontName, int pixelSize);
    // Horizontal advance of one character in pixels (0 when the font lacks it).
    static float GlyphAdvance(char32_t codepoint, const std::string& fontName, int pixelSize);
    static float LineHeight(const std::string& fontName, int pixelSize);
};

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::u32string& s);

}  // namespace engine
