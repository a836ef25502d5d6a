#pragma once
// A UI text: a UTF-8 string drawn in a named font at an integer size (canvas
// units), in a colour, aligned to one of nine points of its rectangle and
// wrapped at the rectangle's width (or left to run over). Glyphs are drawn at
// the element's on-screen pixel size, so text stays sharp under canvas
// scaling.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    enum class HorizontalWrap { Wrap = 0, Overflow = 1 };

    std::string text;
    std::string font = "Arial";
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    float lineSpacing = 1;

    // Width and height of the text unwrapped, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    // The lines the text breaks into at `maxWidth` pixels (no limit when <= 0)
    // with the font at `pixelSize`; widths in pixels.
    struct Line {
        std::string text;
        float width = 0;
    };
    static std::vector<Line> BreakLines(const std::string& text, const std::string& fontName, int pixelSize,
                                        float maxWidth);

    // The text drawn in white (its coverage in alpha) as one block of lines
    // broken at `maxWidth` pixels (no breaking when <= 0), aligned within the
    // block by the column of `alignment` (0 left, 1 centre, 2 right). A clear
    // 1 x 1 block when nothing can be drawn.
    static std::shared_ptr<Texture> RenderBlock(const std::string& text, const std::string& fontName, int pixelSize,
                                                int maxWidth, int alignmentColumn, float lineSpacing);

    void Draw(Texture& target, const Affine2& toScreen, PixelRect clip, float alpha) override;
    void VisitFields(FieldVisitor& v) override;

private:
    struct Cache {
        std::string text, font;
        int pixelSize = 0;
        int maxWidth = 0;
        int alignment = -1;
        bool wrap = true;
        float lineSpacing = 1;
        std::shared_ptr<Texture> texture;
    };
    Cache cache_;
};

}  // namespace engine
