/*
 * Renders labels in white on black and judges them by the pixels they light, and checks line
 * breaking, glyph widths and UTF-8 decoding through direct calls. Label makes a text in a
 * rectangle with 10-pixel margins on a 200 x 100 screen, and Measure reduces a frame to a pixel
 * count and a bounding box. The bounds are loose, because the exact shapes depend on the font.
 * Tests that draw several labels in turn destroy each one and step the engine before the next, or
 * the old ink would be measured too.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

class UITextTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::SetSize(200, 100);
        MakeCamera(1, Color::Black());
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    Text* Label(const std::string& s, TextAnchor a = TextAnchor::MiddleCenter) {
        auto* go = GameObject::Create("Label", canvas);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({-20, -20});  // 180 x 80, 10 px margins
        auto* t = go->AddComponent<Text>();
        t->text = s;
        t->fontSize = 32;
        t->alignment = a;
        return t;
    }
    // Lit pixels and their horizontal extent.
    struct Ink {
        // The minima start far above any pixel position and the maxima below zero, so the first
        // lit pixel replaces all four. With no lit pixel they keep these values, so count has to
        // be checked before the bounds mean anything.
        int count = 0, minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    };
    Ink Measure(const Texture& f) {
        Ink ink;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                if (f.GetPixel(x, y).r > 128) {
                    ++ink.count;
                    ink.minX = std::min(ink.minX, x);
                    ink.maxX = std::max(ink.maxX, x);
                    ink.minY = std::min(ink.minY, y);
                    ink.maxY = std::max(ink.maxY, y);
                }
        return ink;
    }
    GameObject* canvas = nullptr;
};

TEST_F(UITextTest, EnglishAndChineseRender) {
    for (const char* s : {"Hello", "你好", "Level 你好 12"}) {
        Text* t = Label(s);
        Ink ink = Measure(Frame());
        EXPECT_GT(ink.count, 40) << s;
        EXPECT_GE(ink.minX, 10) << s << " inside the rectangle";
        EXPECT_LE(ink.maxX, 190) << s;
        Destroy(t->gameObject());
        Engine::Get().Step(0.01f);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UITextTest, NinePointAlignment) {
    struct Case {
        TextAnchor a;
        int col, row;  // 0 left/top, 1 centre, 2 right/bottom
    } cases[] = {{TextAnchor::UpperLeft, 0, 0},   {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 2},
                 {TextAnchor::UpperRight, 2, 0}, {TextAnchor::LowerLeft, 0, 2}};
    // y grows upwards in the picture, so row 0, the top, expects a large cy. The rectangle runs
    // from 10 to 190 across; the limits 16 and 182 leave a few pixels for the blank space beside a
    // glyph.
    for (auto& c : cases) {
        Text* t = Label("Hi", c.a);
        Ink ink = Measure(Frame());
        ASSERT_GT(ink.count, 0);
        float cx = (ink.minX + ink.maxX) / 2.f, cy = (ink.minY + ink.maxY) / 2.f;
        if (c.col == 0) {
            EXPECT_LT(ink.minX, 16);
        }
        if (c.col == 1) {
            EXPECT_NEAR(cx, 100, 6);
        }
        if (c.col == 2) {
            EXPECT_GT(ink.maxX, 182);
        }
        if (c.row == 0) {
            EXPECT_GT(cy, 60);
        }
        if (c.row == 1) {
            EXPECT_NEAR(cy, 50, 8);
        }
        if (c.row == 2) {
            EXPECT_LT(cy, 40);
        }
        Destroy(t->gameObject());
        Engine::Get().Step(0.01f);
    }
}

TEST_F(UITextTest, WrapsAtTheRectangleWidth) {
    auto lines = Text::BreakLines("one two three four five six", "Arial", 20, 80);
    ASSERT_GT(lines.size(), 2u);
    for (auto& l : lines) {
        // Half a pixel of slack covers rounding in the summed advances. The space at a break
        // belongs to neither line, hence the checks on both ends.
        EXPECT_LE(l.width, 80.5f) << l.text;
        EXPECT_FALSE(l.text.empty());
        EXPECT_NE(l.text.front(), ' ');
        EXPECT_NE(l.text.back(), ' ');
    }
    auto cjk = Text::BreakLines("你好你好你好你好", "Arial", 20, 50);
    EXPECT_GE(cjk.size(), 3u) << "Chinese breaks between characters";
    // Two newlines in a row keep an empty line between them, so the result is a, b, an empty line
    // and c.
    auto hard = Text::BreakLines("a\nb\n\nc", "Arial", 20, 0);
    ASSERT_EQ(hard.size(), 4u);
    EXPECT_EQ(hard[2].text, "");
    auto longWord = Text::BreakLines("Supercalifragilistic", "Arial", 20, 40);
    EXPECT_GT(longWord.size(), 1u) << "a word longer than the line breaks by characters";

    Text* t = Label("one two three four five six seven", TextAnchor::UpperLeft);
    t->fontSize = 16;
    Ink wrapped = Measure(Frame());
    t->horizontalOverflow = Text::HorizontalWrap::Overflow;
    Ink overflow = Measure(Frame());
    // The same text is compared by the height of its ink: several short lines stand taller than
    // one that runs on.
    EXPECT_GT(wrapped.maxY - wrapped.minY, overflow.maxY - overflow.minY) << "wrapping adds lines";
}

TEST_F(UITextTest, MeasuresGlyphAdvances) {
    float w = FontLibrary::GlyphAdvance('W', "Arial", 32);
    float i = FontLibrary::GlyphAdvance('i', "Arial", 32);
    EXPECT_GT(w, i);
    EXPECT_GT(i, 0);
    EXPECT_GT(FontLibrary::GlyphAdvance(U'你', "Arial", 32), 20) << "falls back to the CJK font";
    // A width is the plain sum of the advances. At twice the font size it only has to double to
    // within 3 pixels.
    EXPECT_NEAR(FontLibrary::MeasureWidth("WWi", "Arial", 32), 2 * w + i, 0.01f);
    EXPECT_NEAR(FontLibrary::MeasureWidth("WWi", "Arial", 64), 2 * (2 * w + i), 3);
    Text* t = Label("Hello");
    EXPECT_NEAR(t->preferredWidth(), FontLibrary::MeasureWidth("Hello", "Arial", 32), 0.01f);
    EXPECT_GT(t->preferredHeight(), 30);
    // Other names map to the bundled fonts.
    EXPECT_NE(FontLibrary::Resolve("Arial").file, FontLibrary::Resolve("Comfortaa").file);
    EXPECT_EQ(FontLibrary::Resolve("simhei").file, FontLibrary::CjkFace().file);
    // An unknown name is not an error: it resolves to the same face as Chinese text.
    EXPECT_EQ(FontLibrary::Resolve("NoSuchFontName").file, FontLibrary::CjkFace().file);
}

TEST_F(UITextTest, InvalidUtf8DoesNotBreakDrawing) {
    // The string ends in the middle of a three-byte character. The space after \xfe matters,
    // because b, a and d are hex digits and would otherwise be read as part of the escape.
    Label(std::string("ok\xff\xfe bad \xe4\xbd"));
    EXPECT_GT(Measure(Frame()).count, 0);
    auto cps = DecodeUtf8("a\xff\xe4\xbd\xa0");
    // The stray byte becomes one replacement character, and decoding resumes at the very next
    // byte, so the valid three-byte character after it survives.
    ASSERT_EQ(cps.size(), 3u);
    EXPECT_EQ(cps[1], 0xFFFDu);
    EXPECT_EQ(cps[2], U'你');
}

}  // namespace
