// Textures: the cache's lookup order, saving by extension, the picture
// effects, raw pixels with the seed fill, and the photo camera.
#include <gtest/gtest.h>

#include <fstream>

#include "FoundationTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRaw.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ColorImage.h"
#include "foundation/LoadTexture.h"
#include "foundation/MeshTexture.h"
#include "foundation/PhotoTool.h"
#include "foundation/SpriteUtil.h"
#include "foundation/TextureCache.h"
#include "foundation/TextureThread.h"
#include "foundation/TextureUtil.h"

using namespace foundationtest;
using engine::Color;
using engine::Color32;
using engine::Texture;

namespace {

constexpr Color32 kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

// Builds a PNG file image of one solid colour. The string is made from the byte range because PNG
// data contains zero bytes, which would cut a C string short.
std::string Png(Color32 c, int w = 4, int h = 4) {
    auto bytes = Texture(w, h, c).EncodePNG();
    return std::string(bytes.begin(), bytes.end());
}

class TextureTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Engine::Get().Reset();
        // The cache is a singleton that outlives each test, and plain and processed textures are
        // kept in separate stores, so both are emptied before and after.
        TextureCache::main().DestoryAllItem();
        TextureCache::main().DestoryAllItemMat();
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        TextureCache::main().DestoryAllItem();
        TextureCache::main().DestoryAllItemMat();
        FoundationTest::TearDown();
    }
};

TEST_F(TextureTest, CacheTakesAnExistingAssetOnlyThenTheResourceThenTheFile) {
    Resource("Pics/both.png", Png(kRed));
    // The asset exists but cannot be decoded. The source is chosen by existence alone, so the good
    // resource of the same name is never reached.
    Asset("Pics/both.png", "not a picture");
    EXPECT_FALSE(TextureCache::main().Load("Pics/both.png")) << "an asset that fails is not retried as a resource";

    Resource("Pics/res.png", Png(kRed));
    auto a = TextureCache::main().Load("Pics/res.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetPixel(0, 0), kRed);
    // A full path to a file outside the asset and resource folders is the last place looked in.
    std::string file = Plain("p/file.png", Png(kWhite));
    auto f = TextureCache::main().Load(file);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetPixel(0, 0), kWhite);
    EXPECT_FALSE(TextureCache::main().Load(""));
    EXPECT_FALSE(TextureCache::main().Load("Pics/none.png"));
}

TEST_F(TextureTest, CacheDecodesOnceUnlessToldNotToKeep) {
    Asset("Pics/a.png", Png(kRed));
    auto first = TextureCache::main().Load("Pics/a.png");
    EXPECT_EQ(TextureCache::main().Load("Pics/a.png"), first);
    TextureCache::main().DestoryAllItem();
    // Passing false returns a fresh decode and stores nothing, so two such loads give different
    // objects.
    auto x = TextureCache::main().Load("Pics/a.png", false);
    auto y = TextureCache::main().Load("Pics/a.png", false);
    ASSERT_TRUE(x && y);
    EXPECT_NE(x, y);
    EXPECT_FALSE(TextureCache::main().IsInCache("Pics/a.png"));
    int runs = 0;
    // The comma expression counts a run before returning the rounded copy, so runs shows how often
    // the cache really called the function.
    TextureCache::Material round = [&](const Texture& t) { return ++runs, TextureUtil::RoundRectTexture(t, 1); };
    auto m = TextureCache::main().Load("Pics/a.png", round);
    EXPECT_EQ(TextureCache::main().Load("Pics/a.png", round), m);
    EXPECT_EQ(runs, 1) << "the processed copy is kept";
    EXPECT_NE(m, TextureCache::main().Load("Pics/a.png")) << "apart from the plain texture";
    TextureCache::main().DestoryAllItemMat();
    // Adding a null texture is ignored, so IsInCache does not report a key that has nothing behind
    // it.
    TextureCache::main().AddCache("k", nullptr);
    EXPECT_FALSE(TextureCache::main().IsInCache("k"));
}

TEST_F(TextureTest, SavedAsJpegOnlyForTheExactExtensionJpg) {
    struct Case {
        const char* name;
        bool jpeg;
    };
    // The comparison is case-sensitive and knows just this one spelling; any other name, even one
    // without an extension, is written as PNG.
    const Case cases[] = {{"x.jpg", true}, {"x.JPG", false}, {"x.jpeg", false}, {"x.png", false}, {"x", false}};
    Texture tex(8, 8, kRed);
    for (const Case& c : cases) {
        std::string path = (root / "out" / c.name).string();
        ASSERT_TRUE(TextureUtil::SaveTextureToFile(tex, path)) << c.name;
        std::ifstream in(path, std::ios::binary);
        unsigned char head[2] = {};
        in.read(reinterpret_cast<char*>(head), 2);
        // A JPEG file starts with FF D8 and a PNG with 89 followed by P. The buffer starts as
        // zeros, so an unreadable file matches neither.
        bool isJpeg = head[0] == 0xFF && head[1] == 0xD8, isPng = head[0] == 0x89 && head[1] == 'P';
        EXPECT_EQ(isJpeg, c.jpeg) << c.name;
        EXPECT_EQ(isPng, !c.jpeg) << c.name;
    }
}

TEST_F(TextureTest, RoundCornersClearTheCornerAndKeepTheMiddle) {
    // The corner arc is centred near (64, 64). Pixel (0, 0) is about 90 pixels from there, beyond
    // the radius of 64, so it is cleared.
    auto out = TextureUtil::RoundRectTexture(Texture(512, 512, kWhite), 64);
    EXPECT_EQ(out->GetPixel(0, 0).a, 0);
    EXPECT_EQ(out->GetPixel(511, 511).a, 0);
    EXPECT_EQ(out->GetPixel(256, 256).a, 255);
    EXPECT_EQ(out->GetPixel(0, 256).a, 255) << "the middle of an edge stays";
    EXPECT_EQ(out->GetPixel(64, 64).a, 255) << "inside the corner's arc";
    // With a radius of zero or a quarter of a pixel, even the corner pixels stay untouched.
    for (float radius : {0.f, 0.25f}) {
        auto square = TextureUtil::RoundRectTexture(Texture(8, 8, kWhite), radius);
        for (auto [x, y] : {std::pair{0, 0}, {7, 7}, {4, 0}, {4, 4}})
            EXPECT_EQ(square->GetPixel(x, y), kWhite) << "radius " << radius << " at " << x << "," << y;
    }
}

TEST_F(TextureTest, MergeGpuFitsTheFrontCentredAndTheCpuMergeDoesNotScale) {
    Texture bg(200, 100, kWhite), fg(50, 50, kRed);
    auto fit = TextureUtil::MergeTextureGPU(bg, fg);  // scale min(4, 2) = 2: 100 x 100 in the middle
    EXPECT_EQ(fit->width(), 200);
    EXPECT_EQ(fit->height(), 100);
    // The scaled front covers x 50 to 149. The samples keep a pixel or more away from the edges,
    // where filtering could mix the two colours.
    for (int x : {51, 100, 148}) EXPECT_EQ(fit->GetPixel(x, 50), kRed) << x;
    for (int x : {10, 48, 152}) EXPECT_EQ(fit->GetPixel(x, 50), kWhite) << x;
    // The logged brush is the front's unscaled share of the back: 50 / 200 and 50 / 100.
    EXPECT_TRUE(DebugContains("scale:brush_w=0.25 brush_h=0.5"));

    auto plain = TextureUtil::MergeTexture(bg, fg);  // 50 x 50 from x 75 to 124
    for (int x : {75, 100, 124}) EXPECT_EQ(plain->GetPixel(x, 50), kRed) << x;
    for (int x : {74, 125, 60}) EXPECT_EQ(plain->GetPixel(x, 50), kWhite) << x;
    // Vertically the front starts at (100 - 50) / 2 = 25, so row 24 is the first one outside it.
    EXPECT_EQ(plain->GetPixel(100, 24), kWhite);
}

TEST_F(TextureTest, MergeBlendsByTheFrontAlphaAndKeepsTheBackAlpha) {
    // The front's weight is 128 / 255, about 0.502. Red becomes 200 x 0.502 and blue 200 x 0.498,
    // both within one of 100, while the alpha of 100 comes from the back unchanged.
    Texture bg(2, 2, {0, 0, 200, 100}), fg(2, 2, {200, 0, 0, 128});
    Color32 c = TextureUtil::MergeTexture(bg, fg)->GetPixel(0, 0);
    EXPECT_NEAR(c.r, 100, 1);
    EXPECT_NEAR(c.b, 100, 1);
    EXPECT_EQ(c.a, 100);
}

// A 9 x 9 picture: white with a black ring on the square 2..6.
std::shared_ptr<Texture> Ring(Color32 ring = kBlack) {
    auto tex = std::make_shared<Texture>(9, 9, kWhite);
    // Each step sets one pixel on each of the four sides, which leaves a 3 x 3 interior at 3..5 on
    // both axes.
    for (int i = 2; i <= 6; ++i)
        for (auto [x, y] : {std::pair{i, 2}, {i, 6}, {2, i}, {6, i}}) tex->SetPixel(x, y, ring);
    return tex;
}

TEST_F(TextureTest, SeedFillStopsAtTheBoundaryAndASeedOnItFillsNothing) {
    ColorImage img;
    img.Init(Ring());
    EXPECT_FALSE(img.isBit24);
    // The arguments are the seed point, the fill colour and the boundary colour at which the fill
    // stops.
    img.RunFillColor({4, 4}, Color::Bytes(255, 0, 0), Color::Black());
    // The fill changes the raw pixel bytes; UpdateTexture has to carry them into texImage before
    // GetPixel can show them.
    img.UpdateTexture();
    EXPECT_EQ(img.texImage->GetPixel(4, 4), kRed);
    EXPECT_EQ(img.texImage->GetPixel(3, 5), kRed);
    EXPECT_EQ(img.texImage->GetPixel(2, 4), kBlack);
    EXPECT_EQ(img.texImage->GetPixel(0, 0), kWhite) << "outside the ring";
    // Both ends count here: columns 3 to 5 give a width of 3.
    EXPECT_EQ(img.fillRect(), (engine::Rect{3, 3, 3, 3}));

    img.RestoreOrigin();
    img.RunFillColor({2, 4}, Color::Bytes(255, 0, 0), Color::Black());
    img.UpdateTexture();
    for (auto [x, y] : {std::pair{4, 4}, {0, 0}, {1, 4}}) EXPECT_EQ(img.texImage->GetPixel(x, y), kWhite);
    // A left edge greater than the right one means that nothing was filled, so the box is
    // meaningful only after at least one pixel has changed.
    EXPECT_GT(img.fillXLeft, img.fillXRight) << "the box stays inverted";
}

TEST_F(TextureTest, AlphaSixTenthsIsOpaqueInTheFillButNotInTheOpaqueBox) {
    Color32 ring{0, 0, 0, 153};  // alpha 0.6
    ColorImage img;
    img.Init(Ring(ring));
    // GetImageColor reports this alpha as fully opaque, while GetImageColorOrigin gives the stored
    // 153 / 255 = 0.6.
    EXPECT_EQ(img.GetImageColor(2, 2).a, 1.f);
    EXPECT_NEAR(img.GetImageColorOrigin(2, 2).a, 0.6f, 1e-3);
    // The boundary colour is opaque black. The ring matches it only because its alpha is read as
    // 1; compared by the stored alpha, the fill would leak out.
    img.RunFillColor({4, 4}, Color::Bytes(255, 0, 0), Color::Black());
    img.UpdateTexture();
    EXPECT_EQ(img.texImage->GetPixel(0, 0), kWhite) << "the translucent ring holds the fill";

    Texture tex(9, 9, {0, 0, 0, 0});
    tex.SetPixel(3, 4, kBlack);
    tex.SetPixel(5, 6, kBlack);
    tex.SetPixel(8, 8, ring);
    // The pixel at (8, 8) is too translucent to count, or the box would reach that corner. The
    // size is the distance between the outermost pixels, 5 - 3 = 2 and 6 - 4 = 2, unlike fillRect,
    // which counts both ends.
    EXPECT_EQ(TextureUtil::GetRectNotAlpha(tex), (engine::Rect{3, 4, 2, 2}));
}

TEST_F(TextureTest, TwentyFourBitPicturesUseThreeBytesAPixel) {
    ColorImage img;
    img.Init(engine::ConvertFormat(Texture(4, 2, kWhite), engine::TextureFormat::RGB24));
    EXPECT_TRUE(img.isBit24);
    // 4 x 2 pixels at three bytes each make 24.
    EXPECT_EQ(img.pixselImage.size(), 24u);
    img.SetImageColor(3, 1, Color::Bytes(10, 20, 30, 0));
    // Pixel (3, 1) is the last one, starting at byte (1 x 4 + 3) x 3 = 21. Its alpha of 0 has no
    // byte to go to, so the texture reads back as opaque.
    EXPECT_EQ(std::vector<uint8_t>(img.pixselImage.end() - 3, img.pixselImage.end()), (std::vector<uint8_t>{10, 20, 30}));
    img.UpdateTexture();
    EXPECT_EQ(img.texImage->GetPixel(3, 1), (Color32{10, 20, 30, 255}));
}

TEST_F(TextureTest, ResizeCutAndRawLoads) {
    Texture tex(4, 4, kWhite);
    // Row 0 is the bottom of a texture, so the top row of this one is y 3.
    tex.SetPixel(0, 3, kRed);  // top left
    auto half = TextureUtil::ConvertSize(tex, 2, 2);
    EXPECT_EQ(half->width(), 2);
    EXPECT_EQ(half->GetPixel(1, 0), kWhite);
    auto top = TextureUtil::GetSubTexture(tex, {0, 0, 1, 1}, true);
    EXPECT_EQ(top->GetPixel(0, 0), kRed) << "flipY measures from the top";
    EXPECT_EQ(TextureUtil::GetSubTexture(tex, {0, 0, 1, 1}, false)->GetPixel(0, 0), kWhite);

    // Four bytes a pixel are expected, so 2 x 2 needs 16 and a buffer of 15 is refused.
    EXPECT_FALSE(LoadTexture::LoadFromRGBData(std::vector<unsigned char>(15, 0), 2, 2));
    auto raw = LoadTexture::LoadFromRGBData({1, 2, 3, 4, 5, 6, 7, 8}, 2, 1);
    ASSERT_TRUE(raw);
    // The second pixel takes bytes 5 to 8, the last of them as alpha, although the loader's name
    // speaks of RGB.
    EXPECT_EQ(raw->GetPixel(1, 0), (Color32{5, 6, 7, 8}));
    auto decoded = LoadTexture::LoadFromData({'x'});
    EXPECT_FALSE(decoded);
    // The alpha is replaced by 255 while the colour stays, even for a fully transparent source.
    auto opaque = TextureUtil::ConvertJpg2AlphaPng(Texture(1, 1, {9, 9, 9, 0}));
    EXPECT_EQ(opaque->GetPixel(0, 0), (Color32{9, 9, 9, 255}));
}

TEST_F(TextureTest, PhotoSeesOnlyTheObjectAndRestoresItsLayer) {
    auto* main = engine::GameObject::Create("Main Camera");
    main->AddComponent<engine::Camera>();
    auto red = std::make_shared<Texture>(100, 100, kRed);
    auto* obj = SpriteUtil::CreateSpriteObj("Obj", nullptr, TextureUtil::CreateSpriteFromTex(red));
    // This sprite is much larger than the red one, so it would show in the corner of the photo if
    // the camera saw it.
    auto* other = SpriteUtil::CreateSpriteObj("Other", nullptr,
                                              TextureUtil::CreateSpriteFromTex(std::make_shared<Texture>(900, 900, kWhite)));
    other->set_position({0, 0, 1});
    // A layer other than the default makes it visible if the photo leaves the object on a
    // different one.
    obj->set_layer(3);
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<PhotoTool>();
    ASSERT_EQ(PhotoTool::instance(), tool);
    auto photo = tool->TakePhotoTexture2D(obj);
    ASSERT_TRUE(photo);
    // The photo has its own fixed size and does not take that of the 100-pixel sprite.
    EXPECT_EQ(photo->width(), 500);
    EXPECT_EQ(engine::FormatOf(*photo), engine::TextureFormat::RGB24);
    EXPECT_EQ(photo->GetPixel(250, 250), kRed);
    EXPECT_NE(photo->GetPixel(5, 5), kWhite) << "the other object is not photographed";
    EXPECT_EQ(obj->layer(), 3);
    // The camera used for the photo must not stay behind in the scene.
    EXPECT_FALSE(engine::Engine::Get().FindObject("CameraPhoto"));
    EXPECT_FALSE(tool->TakePhotoTexture2D(nullptr));
}

TEST_F(TextureTest, MeshHasOneQuadPerPoint) {
    auto* view = engine::GameObject::Create("Mesh")->AddComponent<MeshTexture>();
    view->AddPoint({3, 0, 0});
    view->UpdateTexture(std::make_shared<Texture>(200, 100));
    // One point was added but there are two quads of four vertices, so the component starts with a
    // point of its own.
    ASSERT_EQ(view->mesh.vertices.size(), 8u);
    // The second quad is centred on x 3. The 200 x 100 texture makes it 2 x 1 units, so it runs
    // from 2 to 4 across and from -0.5 to 0.5 upwards.
    EXPECT_EQ(view->mesh.vertices[4], (engine::Vec3{2, -0.5f, 0}));
    EXPECT_EQ(view->mesh.vertices[7], (engine::Vec3{4, 0.5f, 0}));
    // Each quad takes two triangles, and the second quad repeats the first one's indices plus 4.
    EXPECT_EQ(view->mesh.triangles, (std::vector<int>{2, 1, 0, 2, 3, 1, 6, 5, 4, 6, 7, 5}));
    EXPECT_EQ(view->GetMaterial()->shader, "Custom/MeshTexture");
}

TEST_F(TextureTest, DecoderThreadAnswersRawRgbOnItsWorker) {
    auto png = Png(kRed, 3, 2);
    std::vector<unsigned char> got;
    int w = 0, h = 0;
    // The callback runs on the worker thread and writes to locals captured by reference, so they
    // must stay alive until it has finished.
    TextureThread::main().LoadTexThread({png.begin(), png.end()}, [&](const auto& data, int width, int height) {
        got = data, w = width, h = height;
    });
    // Joining has to come before the checks: it waits for the callback and makes its writes
    // visible to this thread.
    TextureThread::main().Join();
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // 3 x 2 pixels at three bytes each; no alpha is delivered.
    ASSERT_EQ(got.size(), 18u);
    EXPECT_EQ(got[0], 255);
    EXPECT_EQ(got[1], 0);
}

TEST_F(TextureTest, ImageTakesTheTextureAndKeepsStretchedOffsets) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->AddComponent<engine::RectTransform>()->set_sizeDelta({400, 400});
    auto tex = std::make_shared<Texture>(64, 32, kRed);
    struct Case {
        const char* what;
        engine::Vec2 anchorMin, anchorMax;
        engine::Vec2 wantSize;
    };
    // With equal anchors the rectangle takes the texture's size, 64 x 32. Stretched anchors keep
    // their offsets instead: the parent's 400 less 20 gives 380 each way.
    const Case cases[] = {{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 32}},
                          {"stretched", {0, 0}, {1, 1}, {380, 380}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = engine::GameObject::Create("Image", parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        // For stretched anchors sizeDelta is relative to the parent, so taking the texture's size
        // here would make the image larger than its parent.
        rt->set_sizeDelta(c.anchorMin == c.anchorMax ? engine::Vec2{10, 10} : engine::Vec2{-20, -20});
        auto* image = go->AddComponent<engine::Image>();
        TextureUtil::UpdateImageTexture(image, tex, true, engine::Border{4, 4, 4, 4});
        ASSERT_TRUE(image->sprite);
        EXPECT_EQ(image->sprite->texture(), tex);
        // Giving a border switches the image to sliced drawing.
        EXPECT_EQ(image->type, engine::Image::Type::Sliced);
        EXPECT_EQ(rt->rect().width, c.wantSize.x);
        EXPECT_EQ(rt->rect().height, c.wantSize.y);
    }
}

}  // namespace
