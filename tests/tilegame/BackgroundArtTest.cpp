// The full-screen backgrounds are vertical gradients packaged one pixel wide
// and stretched when drawn: at the reference size they give the same pixels
// as the full 1080 x 1920 pictures they replace, as a canvas image (menu) and
// as a sprite fitted to the camera (board).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// The picture the one-column texture stands for: every row its colour.
std::shared_ptr<Texture> Widened(const Texture& column, int width) {
    auto wide = std::make_shared<Texture>(width, column.height());
    for (int y = 0; y < column.height(); ++y)
        for (int x = 0; x < width; ++x) wide->SetPixel(x, y, column.GetPixel(0, y));
    return wide;
}

class BackgroundArtTest : public rendertest::RenderTest {
protected:
    std::shared_ptr<Texture> Column(const std::string& path) {
        auto t = Resources::Load<Texture>(path);
        EXPECT_TRUE(t) << path;
        if (t) {
            EXPECT_EQ(t->width(), 1) << path << " is packaged one pixel wide";
        }
        return t;
    }
    Texture MenuFrame(std::shared_ptr<Texture> tex) {
        Engine::Get().Reset();
        auto* canvasGo = GameObject::Create("Canvas");
        canvasGo->AddComponent<Canvas>();
        auto* bg = GameObject::Create("Background", canvasGo);
        auto* rt = bg->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({0, 0});
        bg->AddComponent<Image>()->sprite = Sprite::Create(tex);
        return Frame();
    }
    // As the board scenes place it: the old picture covered the view, the
    // column is stretched to it.
    Texture BoardFrame(std::shared_ptr<Texture> tex, bool stretch) {
        Engine::Get().Reset();
        Camera* cam = MakeCamera(10);
        auto sprite = Sprite::Create(tex);
        auto* go = GameObject::Create("Background");
        go->set_localPosition({0, 0, 900});
        const Vec2 size = sprite->worldSize();
        const float h = 2 * cam->orthographicSize, w = h * cam->aspect();
        const float cover = std::max(w / size.x, h / size.y);
        go->set_localScale(stretch ? Vec3{w / size.x, h / size.y, 1} : Vec3{cover, cover, 1});
        go->AddComponent<SpriteRenderer>()->sprite = sprite;
        return Frame();
    }
};

bool SameBytes(const Texture& a, const Texture& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels().data(), b.pixels().data(), a.pixels().size()) == 0;
}

TEST_F(BackgroundArtTest, OneColumnGradientsDrawAsTheFullPicturesAtTheReferenceSize) {
    Screen::SetSize(1080, 1920);
    for (const char* path : {"UI/BgMenu", "UI/BgBoard"}) {
        auto column = Column(path);
        ASSERT_TRUE(column);
        ASSERT_EQ(column->height(), 1920) << path;
        auto full = Widened(*column, 1080);
        EXPECT_TRUE(SameBytes(MenuFrame(column), MenuFrame(full))) << path << " as a canvas image";
        EXPECT_TRUE(SameBytes(BoardFrame(column, true), BoardFrame(full, false))) << path << " as the board's sprite";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
