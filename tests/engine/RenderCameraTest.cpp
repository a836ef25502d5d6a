/*
 * Checks how an orthographic camera maps between world, screen and viewport points, how it follows
 * the screen size, and which camera is the main one. Screen size is shared state that the cameras
 * read, so tests set it first or change it to see the effect.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

using RenderCameraTest = RenderTest;

TEST_F(RenderCameraTest, WorldAndScreenWithOriginBottomLeft) {
    Screen::SetSize(1080, 1920);
    // The size is half the view's height: 19.2 units over 1920 pixels give 100 pixels per unit.
    Camera* cam = MakeCamera(9.6f);
    cam->gameObject()->set_localPosition({2, 1, -10});
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.f / 1920.f);
    EXPECT_NEAR(cam->worldSize().x, 10.8f, 1e-4f);
    EXPECT_NEAR(cam->worldSize().y, 19.2f, 1e-4f);
    EXPECT_FLOAT_EQ(cam->pixelsPerWorldUnit(), 100);

    // Screen z is the distance in front of the camera at z -10. The last point is one unit right
    // of the centre and one below, so it lands at 640, 860 with depth 0.
    struct Case {
        Vec3 world;
        Vec3 screen;
    } cases[] = {
        {{2, 1, 0}, {540, 960, 10}},           // the camera's centre
        {{2 - 5.4f, 1 - 9.6f, 0}, {0, 0, 10}},  // bottom left corner
        {{2 + 5.4f, 1 + 9.6f, 5}, {1080, 1920, 15}},
        {{3, 0, -10}, {640, 860, 0}},
    };
    for (auto& c : cases) {
        Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        Vec3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
    }
    Vec3 vp = cam->WorldToViewportPoint({2 + 5.4f, 1, 0});
    EXPECT_NEAR(vp.x, 1, 1e-5f);
    EXPECT_NEAR(vp.y, 0.5f, 1e-5f);
}

TEST_F(RenderCameraTest, AspectFollowsTheScreen) {
    Camera* cam = MakeCamera(5);
    // Resized after the camera exists, so an aspect stored at creation would fail.
    Screen::SetSize(2048, 1536);
    EXPECT_FLOAT_EQ(cam->aspect(), 2048.f / 1536.f);
    EXPECT_NEAR(cam->worldSize().x, 10 * 2048.f / 1536.f, 1e-4f);
}

TEST_F(RenderCameraTest, MainIsTheTaggedCamera) {
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other);
    Camera* tagged = MakeCamera();
    EXPECT_EQ(Camera::main(), tagged);
    // An inactive camera is passed over even when tagged.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), other);
}

TEST_F(RenderCameraTest, ScreenSizeIsClampedAndNotifies) {
    int notices = 0;
    int id = Screen::AddChangeListener([&] { ++notices; });
    Screen::SetSize(800, 600);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetSize(800, 600);
    EXPECT_EQ(notices, 1) << "no change, no notice";
    Screen::SetSize(5000, 0);
    EXPECT_EQ(Screen::width(), Screen::kMaxSide);
    EXPECT_EQ(Screen::height(), 1);
    EXPECT_FALSE(errors.empty());
    Screen::SetSize(1242, 2688);
    Screen::SetSafeArea({0, 102, 1242, 2454});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 102, 1242, 2454}));
    Screen::SetSafeArea({-5, 0, 5000, 5000});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1242, 2688})) << "kept inside the screen";
    // The listener holds a reference to the local counter, so it must be gone before the test
    // returns.
    Screen::RemoveChangeListener(id);
}

}  // namespace
