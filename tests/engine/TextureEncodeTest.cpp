// PNG without alpha: 24-bit, colours kept, every pixel opaque once decoded.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/render/TextureEncode.h"

TEST(TextureEncode, PngWithoutAlphaKeepsColoursAndDropsAlpha) {
    engine::Texture tex(2, 1);
    // Alpha 0 over a non-zero colour shows that the encoder neither clears nor premultiplies by
    // alpha.
    tex.SetPixel(0, 0, {200, 10, 20, 0});
    tex.SetPixel(1, 0, {1, 2, 3, 128});
    std::vector<unsigned char> png = engine::EncodePNGWithoutAlpha(tex);
    ASSERT_GT(png.size(), 26u);
    // Offset 25 is 8 signature bytes, 8 of chunk length and type, 8 of width and height, and 1 of
    // bit depth.
    EXPECT_EQ(png[25], 2);  // colour type RGB
    auto back = engine::Texture::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixel(0, 0), (engine::Color32{200, 10, 20, 255}));
    EXPECT_EQ(back->GetPixel(1, 0), (engine::Color32{1, 2, 3, 255}));
    EXPECT_TRUE(engine::EncodePNGWithoutAlpha(engine::Texture()).empty());
}
