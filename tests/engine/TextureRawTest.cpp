// Raw texture bytes: byte order per layout, bottom row first, short input refused.
#include <gtest/gtest.h>

#include "engine/render/TextureRaw.h"

using namespace engine;

TEST(TextureRawTest, LayoutsPutTheBottomRowFirstInTheirByteOrder) {
    Texture tex(2, 2);
    tex.SetPixel(0, 0, {10, 20, 30, 40});  // bottom left
    tex.SetPixel(1, 1, {50, 60, 70, 80});  // top right
    struct Case {
        TextureFormat f;
        std::vector<uint8_t> first, last;  // bytes of pixel (0,0) and of (1,1)
    };
    const Case cases[] = {{TextureFormat::RGBA32, {10, 20, 30, 40}, {50, 60, 70, 80}},
                          {TextureFormat::ARGB32, {40, 10, 20, 30}, {80, 50, 60, 70}},
                          {TextureFormat::RGB24, {10, 20, 30}, {50, 60, 70}}};
    for (const Case& c : cases) {
        auto raw = GetRawTextureData(tex, c.f);
        size_t bpp = c.first.size();
        // Rows are tightly packed: the four pixels take 16 bytes with four channels and 12 with
        // RGB24, with no padding at the end of a row.
        ASSERT_EQ(raw.size(), 4 * bpp);
        EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.begin() + bpp), c.first);
        // Pixel (1,1) is the last of the top row, so its bytes must close the buffer.
        EXPECT_EQ(std::vector<uint8_t>(raw.end() - bpp, raw.end()), c.last);
        Texture back(2, 2);
        ASSERT_TRUE(LoadRawTextureData(back, c.f, raw));
        // RGB24 stores no alpha, so loading fills in 255 and the 80 set above is lost; the other
        // two layouts bring it back.
        Color32 want = c.f == TextureFormat::RGB24 ? Color32{50, 60, 70, 255} : Color32{50, 60, 70, 80};
        EXPECT_EQ(back.GetPixel(1, 1), want);
    }
}

TEST(TextureRawTest, FormatIsRememberedAndShortDataRefused) {
    Texture plain(1, 1);
    EXPECT_EQ(FormatOf(plain), TextureFormat::RGBA32);
    auto rgb = ConvertFormat(Texture(3, 1, {1, 2, 3, 9}), TextureFormat::RGB24);
    EXPECT_EQ(FormatOf(*rgb), TextureFormat::RGB24);
    EXPECT_EQ(rgb->GetPixel(2, 0), (Color32{1, 2, 3, 255}));
    // Three pixels of three bytes, without rounding the row up to 12. The format argument is left
    // out, so the remembered RGB24 is used.
    EXPECT_EQ(GetRawTextureData(*rgb).size(), 9u);
    // Eight bytes are one short of nine. The zeros would show up as black pixels if part of the
    // data were copied before the size check.
    EXPECT_FALSE(LoadRawTextureData(*rgb, std::vector<uint8_t>(8, 0)));
    EXPECT_EQ(rgb->GetPixel(0, 0), (Color32{1, 2, 3, 255})) << "unchanged";
}
