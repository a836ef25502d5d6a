// Device and screen metrics: the change detectors, the insets by platform and
// orientation, orientation set-up, the fitting components and screenshot mode.
#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/BackgroundFitAll.h"
#include "foundation/CameraFitWidth.h"
#include "foundation/CameraUtil.h"
#include "foundation/Device.h"
#include "foundation/KTCanvasScaler.h"
#include "foundation/Platform2.h"
#include "foundation/ResManager.h"
#include "platform/ads/AdKitCommon.h"

using namespace foundationtest;
using engine::Engine;
using engine::GameObject;
using engine::Screen;
using engine::ScreenOrientation;

namespace {

// Device, Screen and the engine keep their state in statics, so it is reset both before and after
// each test. The order in which the tests run then makes no difference.
class DeviceTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Engine::Get().Reset();
        Screen::Reset();
        Device::ResetScreenWatch();
        Device::SetCamera(nullptr);
        // Assigns a new value to the shared object instead of replacing it, which clears flags
        // such as the screenshot mode.
        Device::main() = Device();
    }
    void TearDown() override {
        Engine::Get().Reset();
        Screen::Reset();
        Screen::SetOrientation(ScreenOrientation::AutoRotation);
        Device::ResetScreenWatch();
        Device::SetCamera(nullptr);
        Device::main() = Device();
        // Android is the resting state that other tests expect; the test of the insets switches it
        // off for its iOS rows.
        Platform2::isAndroid = true;
        Platform2::isiOS = Platform2::isMiniProgram = false;
        AdKitCommon::main().heightAdWorld = 0;
        FoundationTest::TearDown();
    }
    static engine::DesktopJavaHost& Host() { return *engine::DesktopJavaHost::Current(); }
    // Sets both bar heights in pixels, as the text the Java side would answer. Without this call
    // the heights follow from the engine's safe area.
    static void Bars(int top, int home) {
        Host().SetAnswer("com.vantor.common.ScreenUtil", "getTopBarHeight", std::to_string(top));
        Host().SetAnswer("com.vantor.common.ScreenUtil", "getBottomNavigationBarHeight", std::to_string(home));
    }
};

TEST_F(DeviceTest, RotationIsReportedOnTwoFramesWidthFirst) {
    Screen::SetSize(1080, 1920);
    EXPECT_FALSE(Device::isScreenDidChange()) << "the first call only takes the size";
    EXPECT_FALSE(Device::isScreenDidChange());
    Screen::SetSize(1920, 1080);
    // The width is compared first and ends the check when it differs, so the stored height still
    // belongs to the old screen after this call.
    EXPECT_TRUE(Device::isScreenDidChange());
    EXPECT_EQ(Device::screenWidthCur, 1920);
    EXPECT_EQ(Device::screenHeightCur, 1920) << "the height is not asked while the width changed";
    // Now the width is settled and the height is reached: one rotation gives true twice, and only
    // the third check is quiet.
    EXPECT_TRUE(Device::isScreenDidChange());
    EXPECT_EQ(Device::screenHeightCur, 1080);
    EXPECT_TRUE(DebugContains("isScreenHeightDidChange Screen.height=1080"));
    EXPECT_FALSE(Device::isScreenDidChange());
    // A change of the height alone is seen at once.
    Screen::SetSize(1920, 1200);
    EXPECT_TRUE(Device::isScreenDidChange());
    EXPECT_FALSE(Device::isScreenDidChange());
}

TEST_F(DeviceTest, RotationDetectorAnswersFalseFirstThenOnChange) {
    Screen::SetSize(1080, 1920);
    EXPECT_FALSE(Device::isDeviceDidRotation());
    Screen::SetSize(1920, 1080);
    // A detector with its own memory, independent of the size watch above: it answers true once
    // for a rotation.
    EXPECT_TRUE(Device::isDeviceDidRotation());
    EXPECT_TRUE(DebugContains("DeviceDidRotation Screen.orientation=LandscapeLeft"));
    EXPECT_FALSE(Device::isDeviceDidRotation());
}

TEST_F(DeviceTest, InsetsByPlatformAndOrientation) {
    struct Case {
        const char* what;
        bool android, ios;
        int w, h;
        ScreenOrientation o;
        float top, bottom, left, right;
    };
    // Bars: top (status) 90, home 60.
    const Case cases[] = {
        {"android portrait", true, false, 1080, 1920, ScreenOrientation::AutoRotation, 90, 60, 0, 0},
        {"android landscape-left", true, false, 1920, 1080, ScreenOrientation::LandscapeLeft, 0, 0, 0, 90},
        {"android landscape-right", true, false, 1920, 1080, ScreenOrientation::LandscapeRight, 0, 0, 0, 60},
        {"ios portrait", false, true, 1080, 1920, ScreenOrientation::AutoRotation, 90, 60, 0, 0},
        {"ios landscape-left", false, true, 1920, 1080, ScreenOrientation::LandscapeLeft, 0, 90, 90, 0},
        {"ios landscape-right", false, true, 1920, 1080, ScreenOrientation::LandscapeRight, 0, 90, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform2::isAndroid = c.android;
        Platform2::isiOS = c.ios;
        Screen::SetSize(c.w, c.h);
        Screen::SetOrientation(c.o);
        Bars(90, 60);
        // Reading the inset as a float works it out anew, so each row gets its own result without
        // a reset in between.
        EXPECT_EQ(float(Device::offsetTop), c.top);
        EXPECT_EQ(Device::offsetBottom(), c.bottom);
        EXPECT_EQ(float(Device::offsetLeft), c.left);
        EXPECT_EQ(float(Device::offsetRight), c.right);
    }
}

TEST_F(DeviceTest, BarsComeFromTheEngineSafeAreaThroughTheBridge) {
    Screen::SetSize(1242, 2688);
    EXPECT_EQ(float(Device::offsetTop), 0) << "a full safe area leaves no bar";
    // The area starts 102 pixels above the lower edge and is 2454 high, which leaves 2688 - 102 -
    // 2454 = 132 at the top.
    Screen::SetSafeArea({0, 102, 1242, 2688 - 102 - 132});
    EXPECT_EQ(float(Device::offsetTop), 132);
    EXPECT_EQ(float(Device::offsetBottom), 102);
    // In a mini program the bar height no longer comes from the safe area, which still leaves 132.
    Platform2::isMiniProgram = true;
    EXPECT_EQ(Device::heightSystemTopBar(), 160);
}

TEST_F(DeviceTest, WorldInsetsUseTheCameraAndTheAdBanner) {
    Screen::SetSize(1080, 1920);
    Bars(96, 48);
    EXPECT_EQ(float(Device::offsetTopWorld), 0) << "no camera, no world inset";
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 19.2 units for 1920 pixels. A bar of 96
    // pixels is therefore 0.96 units.
    cam->orthographicSize = 9.6f;  // 100 pixels per world unit
    Device::SetCamera(cam);
    EXPECT_NEAR(float(Device::offsetTopWorld), 0.96f, 1e-5);
    EXPECT_NEAR(float(Device::offsetBottomWorld), 0.48f, 1e-5);
    AdKitCommon::main().heightAdWorld = 1;
    // The banner of height 1 takes up 1.1 units, so some space is kept beyond its own height.
    EXPECT_NEAR(float(Device::offsetBottomWithAdBannerWorld), 0.48f + 1.1f, 1e-5);
}

TEST_F(DeviceTest, PhonePackageRotatesInPortraitOnlyAndPadInLandscapeOnly) {
    for (bool pad : {false, true}) {
        // Only the end of the package name differs. All four flags are checked in both rounds, so
        // the second round must also switch off what the first switched on.
        Host().SetAnswer("com.vantor.common.CommonUtils", "getPackage", pad ? "com.vantor.x.pad" : "com.vantor.x");
        Device::InitOrientation();
        EXPECT_EQ(Screen::autorotateToPortrait, !pad);
        EXPECT_EQ(Screen::autorotateToPortraitUpsideDown, !pad);
        EXPECT_EQ(Screen::autorotateToLandscapeLeft, pad);
        EXPECT_EQ(Screen::autorotateToLandscapeRight, pad);
    }
}

TEST_F(DeviceTest, CanvasScalerMatchesWidthUpToNineBySixteen) {
    struct Case {
        int w, h;
        float match;
    };
    // Width divided by height decides, with the limit 9/16 = 0.5625 included: 0.5625 and 0.46
    // match the width, 0.75 and 1.78 match the height.
    const Case cases[] = {{1080, 1920, 0}, {1242, 2688, 0}, {1536, 2048, 1}, {1920, 1080, 1}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        Screen::SetSize(c.w, c.h);
        auto* go = GameObject::Create("Canvas");
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        // Starts from a value that is neither result, so 0 or 1 can only have been written by the
        // component.
        scaler->set_matchWidthOrHeight(0.5f);
        go->AddComponent<KTCanvasScaler>();
        // One frame has to run before the component's result is read.
        Engine::Get().Step(1.f / 60);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.w << "x" << c.h;
    }
}

TEST_F(DeviceTest, CameraAndBackgroundFitTheTargetAspect) {
    Screen::SetSize(1536, 2048);  // aspect 0.75, wider than 9:16
    auto* camObj = GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    GameObject::Create("Fit")->AddComponent<CameraFitWidth>();
    // 11.04 * 0.5625 / 0.75 = 8.28. No frame has run yet, so the camera is fitted as soon as the
    // component is added.
    EXPECT_NEAR(cam->orthographicSize, 11.04f * 0.5625f / 0.75f, 1e-4);
    auto* bg = GameObject::Create("Bg");
    bg->set_localScale({3, 3, 3});
    bg->AddComponent<BackgroundFitAll>();
    Engine::Get().Step(1.f / 60);
    // 0.75 / 0.5625 = 1.333, plus 0.05 of overlap, gives 1.383. The starting scale of 3 is
    // replaced, not multiplied.
    EXPECT_NEAR(bg->localScale().x, 0.75f / 0.5625f + 0.05f, 1e-4);

    Engine::Get().Reset();
    Screen::SetSize(1080, 1920);
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* bg2 = GameObject::Create("Bg");
    bg2->set_localScale({3, 3, 3});
    bg2->AddComponent<BackgroundFitAll>();
    Engine::Get().Step(1.f / 60);
    EXPECT_EQ(bg2->localScale().x, 1) << "a screen no wider than the target keeps scale 1";
}

TEST_F(DeviceTest, OrthographicWorldSizeAndTheMissingRay) {
    Screen::SetSize(1080, 1920);
    auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    cam->orthographicSize = 5;
    engine::Vec3 s = CameraUtil::GetWorldSize(*cam, 10);
    // Size 5 is half the height, so the view is 10 units high and 10 * 1080 / 1920 = 5.625 wide.
    EXPECT_NEAR(s.x, 10 * 1080.f / 1920.f, 1e-4);
    EXPECT_EQ(s.y, 10);
    EXPECT_EQ(s.z, 1);
    // The scene has nothing a ray could hit. The answer is then the origin, which a caller can't
    // tell from a real hit there.
    EXPECT_EQ(CameraUtil::GetWorldPositionByRay(*cam, 5, 5), engine::Vec3(0, 0, 0));
}

TEST_F(DeviceTest, ScreenshotModeReadsCloudFiles) {
    EXPECT_FALSE(ResManager::isCloudRes());
    // The flag sits on the shared Device and is asked on each call, so the answer changes at once.
    // TearDown clears it again.
    Device::main().isScreenShot = true;
    EXPECT_TRUE(ResManager::isCloudRes());
}

}  // namespace
