/*
 * Breaks a string into lines, draws them into a white texture with coverage in alpha, and places
 * that texture in the element's rectangle. Draw picks a pixel size from the on-screen scale and
 * calls RenderBlock when an input kept in cache_ has changed; RenderBlock takes its lines from
 * BreakLines, as do the preferred sizes. BreakLines and RenderBlock work in pixels, so Draw
 * converts the rectangle's width on the way in and the block's size on the way out.
 */
#include "engine/ui/Text.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

namespace {

constexpr int kMaxTextPixels = 4096;

// The full-width space 0x3000 also lies in the first range of IsBreakAnywhere, so callers must
// test for spaces first.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Characters a line may break before and after (CJK ideographs, kana, full-width forms).
bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Control characters, tabs included, and glyphs the font cannot measure take no width. Line widths
// are plain sums of these advances, without kerning.
float Advance(TTF_Font* f, char32_t cp) {
    int minx, maxx, miny, maxy, adv = 0;
    if (cp < 0x20) return 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) return 0;
    return static_cast<float>(adv);
}

}  // namespace

std::vector<Text::Line> Text::BreakLines(const std::string& str, const std::string& fontName, int pixelSize,
                                         float maxWidth) {
    std::vector<Line> lines;
    FontLibrary::Face face = FontLibrary::FaceFor(str, FontLibrary::Resolve(fontName), pixelSize);
    TTF_Font* f = FontLibrary::Open(face, pixelSize);
    // No lines at all means the font could not be opened; an empty string still gives one empty
    // line.
    if (!f) return lines;
    std::u32string all = DecodeUtf8(str);
    // Hard breaks first.
    std::vector<std::u32string> paras(1);
    for (char32_t c : all) {
        // Dropping '\r' makes "\r\n" a single break. A final '\n' leaves an empty last line.
        if (c == '\n') paras.emplace_back();
        else if (c != '\r') paras.back().push_back(c);
    }
    for (auto& p : paras) {
        if (maxWidth <= 0) {
            float w = 0;
            for (char32_t c : p) w += Advance(f, c);
            lines.push_back({EncodeUtf8(p), w});
            continue;
        }
        std::u32string cur;
        float curW = 0;
        size_t i = 0;
        // False until the paragraph first wraps, so spaces that indent its first line are kept.
        bool afterWrap = false;
        auto flush = [&] {
            afterWrap = true;
            // Trailing spaces do not count towards the width.
            while (!cur.empty() && IsSpace(cur.back())) {
                curW -= Advance(f, cur.back());
                cur.pop_back();
            }
            lines.push_back({EncodeUtf8(cur), std::max(0.f, curW)});
            cur.clear();
            curW = 0;
        };
        // With advances of 10 and a limit of 50, "ab cde f" takes "ab" and the space (30), finds
        // that "cde" would reach 60, and flushes "ab" at width 20. Then "cde f" fills the next
        // line at exactly 50.
        while (i < p.size()) {
            // The next unit: a run of spaces, one breakable character, or a word.
            size_t j = i;
            if (IsSpace(p[i])) {
                while (j < p.size() && IsSpace(p[j])) ++j;
            } else if (IsBreakAnywhere(p[i])) {
                j = i + 1;
            } else {
                while (j < p.size() && !IsSpace(p[j]) && !IsBreakAnywhere(p[j])) ++j;
            }
            std::u32string unit = p.substr(i, j - i);
            float uw = 0;
            for (char32_t c : unit) uw += Advance(f, c);
            bool spaces = IsSpace(unit[0]);
            // Spaces are accepted even beyond the limit, because flush trims them from the line's
            // end. The 0.01 absorbs float rounding when a line fits exactly.
            if (curW + uw <= maxWidth + 0.01f || spaces) {
                // Spaces that wrapped to the start of a line are dropped.
                if (!(spaces && cur.empty() && afterWrap)) {
                    cur += unit;
                    curW += uw;
                }
            } else if (!cur.empty()) {
                flush();
                // i is not advanced, so the same unit is tried again. This cannot loop forever:
                // cur is now empty, and the next pass takes the unit whole or splits it.
                continue;  // the unit starts the next line
            } else {
                // A word longer than the line: break it by characters.
                for (char32_t c : unit) {
                    float cw = Advance(f, c);
                    // A line takes at least one character, however narrow the limit. The last
                    // piece stays in cur, so following units can join it.
                    if (!cur.empty() && curW + cw > maxWidth + 0.01f) flush();
                    cur.push_back(c);
                    curW += cw;
                }
            }
            i = j;
        }
        // Ends the paragraph's last line, and gives an empty paragraph its blank line.
        flush();
    }
    return lines;
}

float Text::preferredWidth() const {
    float w = 0;
    // The font size is used directly as the pixel size, so one pixel counts as one canvas unit
    // here.
    for (auto& l : BreakLines(text, font, std::max(1, fontSize), 0)) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() const {
    auto lines = BreakLines(text, font, std::max(1, fontSize), 0);
    return lines.size() * FontLibrary::LineHeight(font, std::max(1, fontSize)) * lineSpacing;
}

std::shared_ptr<Texture> Text::RenderBlock(const std::string& text, const std::string& fontName, int px, int maxW,
                                           int alignmentColumn, float lineSpacing) {
    auto lines = BreakLines(text, fontName, px, static_cast<float>(maxW));
    FontLibrary::Face face = FontLibrary::FaceFor(text, FontLibrary::Resolve(fontName), px);
    TTF_Font* f = FontLibrary::Open(face, px);
    if (!f || lines.empty()) {
        // A clear block, so a caller that keeps it does not try an unusable font again every frame.
        return std::make_shared<Texture>(1, 1, Color32{255, 255, 255, 0});
    }
    float lineH = TTF_FontLineSkip(f) * lineSpacing;
    int blockW = 1;
    for (auto& l : lines) blockW = std::max(blockW, static_cast<int>(std::ceil(l.width)) + 2);
    // The last line needs the font's full height rather than a line step: three lines with a step
    // of 20 and a height of 18 take 2 * 20 + 18 = 58 rows.
    int blockH = std::max(1, static_cast<int>(std::ceil(lineH * (lines.size() - 1) + TTF_FontHeight(f))));
    blockW = std::min(blockW, kMaxTextPixels);
    blockH = std::min(blockH, kMaxTextPixels);
    auto tex = std::make_shared<Texture>(blockW, blockH, Color32{255, 255, 255, 0});
    int col = alignmentColumn;
    SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < lines.size(); ++li) {
        // A blank line draws nothing but still counts in li, so later lines keep their rows.
        if (lines[li].text.empty()) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, lines[li].text.c_str(), white);
        if (!s) {
            Log::Error(std::string("Text: cannot draw a line: ") + TTF_GetError());
            continue;
        }
        // May be negative when the drawn line is wider than the block; the bounds checks below cut
        // off what falls outside.
        int x0 = col == 0 ? 0 : col == 1 ? (blockW - s->w) / 2 : blockW - s->w;
        int y0 = static_cast<int>(std::lround(li * lineH));  // rows from the top
        if (s->format->BytesPerPixel == 4) {
            SDL_LockSurface(s);
            Uint32 amask = s->format->Amask;
            int ashift = s->format->Ashift;
            for (int y = 0; y < s->h; ++y) {
                int ty = y0 + y;
                if (ty < 0 || ty >= blockH) continue;
                const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) +
                                                                    static_cast<size_t>(y) * s->pitch);
                uint8_t* dst = tex->row(ty);
                for (int x = 0; x < s->w; ++x) {
                    int tx = x0 + x;
                    if (tx < 0 || tx >= blockW) continue;
                    uint8_t a = static_cast<uint8_t>((src[x] & amask) >> ashift);
                    uint8_t& d = dst[tx * 4 + 3];
                    // Keeps the stronger coverage, so where tight spacing makes lines overlap,
                    // clear pixels do not erase the line above.
                    d = std::max(d, a);
                }
            }
            SDL_UnlockSurface(s);
        }
        SDL_FreeSurface(s);
    }
    return tex;
}

void Text::Draw(Texture& target, const Affine2& toScreen, PixelRect clip, float groupAlpha) {
    if (text.empty() || fontSize <= 0) return;
    Rect r = rectTransform()->rect();
    // The square root of the determinant is the transform's mean scale, and rotation does not
    // affect it.
    float k = std::max(1e-4f, std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c)));
    int px = std::clamp(static_cast<int>(std::lround(fontSize * k)), 1, 512);
    // Rounding and the 1..512 clamp make this differ from k. Size 14 at k = 1.25 gives 17.5,
    // rounded to 18 pixels, so pk is about 1.286 and a width of 100 wraps at 129 pixels.
    float pk = static_cast<float>(px) / fontSize;  // pixels per canvas unit actually used
    bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
    // At least 1 when wrapping, because 0 tells RenderBlock not to break lines.
    int maxW = wrap ? std::max(1, static_cast<int>(std::floor(r.width * pk + 0.5f))) : 0;

    // Colour and group alpha are not compared: the block is white and tinted when drawn, so fading
    // does not render the glyphs again.
    if (!cache_.texture || cache_.text != text || cache_.font != font || cache_.pixelSize != px ||
        cache_.maxWidth != maxW || cache_.alignment != static_cast<int>(alignment) || cache_.wrap != wrap ||
        cache_.lineSpacing != lineSpacing) {
        cache_ = {text, font, px, maxW, static_cast<int>(alignment), wrap, lineSpacing, nullptr};
        cache_.texture = RenderBlock(text, font, px, maxW, static_cast<int>(alignment) % 3, lineSpacing);
    }
    if (!cache_.texture) return;
    float bw = cache_.texture->width() / pk, bh = cache_.texture->height() / pk;
    // The anchors are numbered row by row: MiddleRight = 5 gives column 2 and row 1.
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - bw) / 2 : r.x + r.width - bw;
    // y grows upwards, so the upper row is placed from the rectangle's top edge down by the
    // block's height.
    float y = row == 0 ? r.y + r.height - bh : row == 1 ? r.y + (r.height - bh) / 2 : r.y;
    QuadPaint paint;
    paint.texture = cache_.texture.get();
    paint.tint = Tint(groupAlpha);
    DrawQuad(target, toScreen, {x, y, bw, bh}, paint, clip);
}

// The cache is left out because Draw rebuilds it from these fields.
void Text::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v("text", text);
    v("font", font);
    v("fontSize", fontSize);
    v("alignment", alignment);
    v("horizontalOverflow", horizontalOverflow);
    v("lineSpacing", lineSpacing);
}

}  // namespace engine
