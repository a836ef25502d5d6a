// Immediate-mode overlay labels: drawn over everything in the rectangle they
// were given (top-left origin), for the frame in which they were given only.
#include "engine/ui/OverlayGui.h"

#include "engine/core/Component.h"
#include "tests/engine/RenderTestSupport.h"

using namespace engine;

namespace {

class OverlayGuiTest : public rendertest::RenderTest {
protected:
    // Red pixels in the target's rows [y0, y1) counted from the top.
    static int RedIn(const Texture& t, int x0, int x1, int top0, int top1) {
        int n = 0;
        for (int y = top0; y < top1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color32 c = t.GetPixel(x, t.height() - 1 - y);
                n += c.r > 150 && c.g < 80 && c.b < 80;
            }
        return n;
    }
};

struct Labeller : Component {
    ENGINE_COMPONENT(Labeller)
public:
    bool on = true;
    void Update() override {
        if (on) OverlayGui::Label({20, 10, 100, 40}, "FPS: 60", Color{1, 0, 0, 1}, 20);
    }
};

TEST_F(OverlayGuiTest, LabelShowsOverTheFrameInItsRectangleWhileGiven) {
    Screen::SetSize(160, 120);
    MakeCamera(1, Color::White());
    auto* l = GameObject::Create("Overlay")->AddComponent<Labeller>();
    Engine::Get().Step(1.f / 60);
    ASSERT_EQ(OverlayGui::labels().size(), 1u);
    const Texture& f = Frame();
    EXPECT_GT(RedIn(f, 20, 120, 10, 50), 20);
    // Nothing outside its rectangle.
    EXPECT_EQ(RedIn(f, 0, 160, 0, 10) + RedIn(f, 0, 160, 50, 120) + RedIn(f, 0, 20, 0, 120), 0);

    // A frame in which nobody gives it shows it no more.
    l->on = false;
    Engine::Get().Step(1.f / 60);
    EXPECT_TRUE(OverlayGui::labels().empty());
    EXPECT_EQ(RedIn(Frame(), 0, 160, 0, 120), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OverlayGuiTest, EmptyOrSizelessLabelsDrawNothing) {
    Screen::SetSize(64, 64);
    OverlayGui::Label({0, 0, 0, 40}, "x", Color{1, 0, 0, 1}, 20);
    OverlayGui::Label({0, 0, 40, 40}, "", Color{1, 0, 0, 1}, 20);
    OverlayGui::Label({0, 0, 40, 40}, "x", Color{1, 0, 0, 1}, 0);
    EXPECT_TRUE(OverlayGui::labels().empty());
}

}  // namespace
