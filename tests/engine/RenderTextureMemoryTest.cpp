// One copy of each texture's pixels: opaque textures draw from their own
// pixels, packaged pictures keep only their premultiplied pixels, and either
// way frames come out as they did with both copies kept.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

// A 16 x 16 picture; with `alpha`, its alpha ramps from clear to opaque.
std::shared_ptr<Texture> Picture(bool alpha) {
    auto t = std::make_shared<Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            t->SetPixel(x, y, {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 200,
                               static_cast<uint8_t>(alpha ? x * 17 : 255)});
    return t;
}

class TextureMemoryTest : public rendertest::RenderTest {
protected:
    Texture Draw(std::shared_ptr<Texture> tex) {
        Engine::Get().Reset();
        Screen::SetSize(64, 64);
        MakeCamera(1, Color::Bytes(30, 60, 90));
        auto* go = GameObject::Create("Sprite");
        go->set_localEulerAngles({0, 0, 20});
        go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 12);
        Renderer::Get().ForgetFrame();
        return Frame();
    }
};

bool SameBytes(const Texture& a, const Texture& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels().data(), b.pixels().data(), a.pixels().size()) == 0;
}

TEST_F(TextureMemoryTest, OpaqueTexturesDrawFromTheirOwnPixels) {
    auto t = Picture(false);
    Texture before = Draw(t);
    EXPECT_EQ(t->premultiplied(), t->pixels().data());
    EXPECT_EQ(t->memoryBytes(), 16u * 16 * 4);
    // A change that brings in alpha makes a premultiplied copy again.
    t->SetPixel(3, 3, {255, 0, 0, 128});
    EXPECT_NE(t->premultiplied(), t->pixels().data());
    EXPECT_EQ(t->premultiplied()[(12 * 16 + 3) * 4], 128) << "red times half alpha";
    EXPECT_FALSE(SameBytes(Draw(t), before));
}

TEST_F(TextureMemoryTest, KeepingOnlyThePremultipliedPixelsDrawsTheSame) {
    auto both = Picture(true), one = Picture(true);
    one->KeepPremultipliedOnly();
    EXPECT_EQ(one->memoryBytes(), 16u * 16 * 4);
    Texture want = Draw(both);
    EXPECT_TRUE(SameBytes(Draw(one), want));
    EXPECT_EQ(one->memoryBytes(), 16u * 16 * 4) << "drawing needs no straight copy";
    // Reading brings the straight pixels back (colour under alpha 0 is gone).
    EXPECT_TRUE(rendertest::SameColor(one->GetPixel(15, 4), both->GetPixel(15, 4), 1));
    EXPECT_EQ(one->GetPixel(0, 4), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(SameBytes(Draw(one), want)) << "the premultiplied pixels were kept as they were";
    // Writing works on the straight pixels and is drawn.
    one->SetPixel(8, 8, {255, 255, 255, 255});
    EXPECT_FALSE(SameBytes(Draw(one), want));
    // Filling needs nothing back.
    auto filled = Picture(true);
    filled->KeepPremultipliedOnly();
    filled->Fill({10, 20, 30, 255});
    EXPECT_EQ(filled->GetPixel(5, 5), (Color32{10, 20, 30, 255}));
}

TEST_F(TextureMemoryTest, PackagedPicturesHoldOneCopy) {
    for (const char* path : {"UI/BarBg", "UI/BgMenu"}) {
        auto t = Resources::Load<Texture>(path);
        ASSERT_TRUE(t) << path;
        t->premultiplied();
        EXPECT_EQ(t->memoryBytes(), static_cast<size_t>(t->width()) * t->height() * 4) << path;
    }
}

}  // namespace
