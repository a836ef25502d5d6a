// The scene root: wake-up defaults, the first frame, resizes, requests,
// resume notices, the main world and the hand-over to the tile game.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "FoundationTestSupport.h"
#include "foundation/AppScene.h"
#include "foundation/AppSceneUtil.h"
#include "foundation/Platform2.h"
#include "foundation/AppPreLoad.h"
#include "screens/startup/DataPrivacy.h"
#include "foundation/Device.h"
#include "screens/home/HomeViewController.h"
#include "uikit/layout/LayOutBase.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/UIViewPop.h"

using namespace foundationtest;
using engine::Engine;
using engine::GameObject;
using engine::Preferences;

namespace {

// Builds a scene root by hand, drives it with engine steps and messages, and compares counters
// before and after. The doubles count runs, layout passes and language passes; the fixture
// supplies a camera, a world and a background for the root to work on. Engine, preferences, screen
// size and the request flags are shared by the whole process, so the fixture puts them into a
// known state before a test starts. Most tests wake a root first, then change one thing and step
// the frames needed to see its effect.
class CountingRoot : public AppSceneBase {
public:
    // Replaces the base class's RunApp, so the count shows when and how often the root calls it
    // without any launch work running.
    void RunApp() override { ++runs; }
    int runs = 0;
};

struct CountingView : UIViewPop {
    // Does not call the base version, so the counter stands for passes that reached this view and
    // nothing else happens in them.
    void LayOut() override { ++layouts; }
    void UpdateLanguage() override { ++languages; }
    int layouts = 0, languages = 0;
};
struct CountingLayout : LayOutBase {
    void LayOut() override { ++layouts; }
    int layouts = 0;
};

// A controller that checks, when it builds its root object, that the
// previous root screen's object has gone.
struct Screen : UIViewController {
    using UIViewController::UIViewController;
    // Runs while SetRootViewController builds the new screen, the one moment at which the order
    // "old object gone, then new one built" can be observed. With previous left null nothing is
    // recorded.
    void ViewDidLoad() override {
        if (previous) previousAliveAtBuild = previous->objController.get() != nullptr;
        // Under the root object, as a screen's view template is.
        view = GameObject::Create("View", objController.get())->AddComponent<CountingView>();
    }
    Screen* previous = nullptr;
    // Starts as true so that the check also fails if ViewDidLoad never ran.
    bool previousAliveAtBuild = true;
};

class AppSceneBaseTest : public FoundationTest {
protected:
    // The base fixture goes first because the preferences file lies under its root folder.
    void SetUp() override {
        FoundationTest::SetUp();
        Engine::Get().Reset();
        Engine::Get().SetFixedStepRealTime(true);
        Preferences::Open((root / "prefs.json").string());
        engine::Screen::SetSize(1080, 1920);
        Device::ResetScreenWatch();
        // These flags and runCount are static and outlive an engine reset, so a value left by one
        // test would add passes or resume counts to the next.
        AppSceneUtil::isNeedLayout = AppSceneUtil::isNeedUpdateLanguage = false;
        AppSceneBase::runCount = 0;
        engine::Application::SetSystemLanguage(10);
    }
    // Scene objects go while the preferences are still open, and the base fixture is torn down
    // last.
    void TearDown() override {
        Engine::Get().Reset();
        Preferences::Close();
        engine::Screen::Reset();
        FoundationTest::TearDown();
    }
    // Returns a root that is already awake. Each call overwrites world and bg, so after an engine
    // reset a test has to call this again before it uses them.
    template <class T = CountingRoot>
    T* MakeRoot() {
        // The camera has to exist before the root wakes: nobody assigns mainCamera here, yet tests
        // read it afterwards, so the root finds it by itself.
        GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        auto* go = GameObject::Create("AppScene");
        world = GameObject::Create("MainWorld", go);
        bg = GameObject::Create("SpriteBg", world);
        // Adding a component to an active object would wake it at once, before objMainWorld and
        // objSpriteBg are set. Switching the object off holds the wake-up back until
        // SetActive(true) below.
        go->SetActive(false);
        auto* r = go->AddComponent<T>();
        r->objMainWorld = world;
        r->objSpriteBg = bg;
        go->SetActive(true);
        return r;
    }
    void Frame(float dt = 1.0f / 60) { Engine::Get().Step(dt); }
    GameObject* world = nullptr;
    GameObject* bg = nullptr;
};

TEST_F(AppSceneBaseTest, RunAppOnTheFirstFrameInLandscapeAndAfterATenthInPortrait) {
    struct Case {
        int w, h;
        int runsAfterFirstFrame;
    };
    // One frame lasts about 0.017 s, well short of the tenth of a second that portrait waits,
    // hence 0 runs there after the first frame.
    const Case cases[] = {{1920, 1080, 1}, {1080, 1920, 0}};
    for (auto& c : cases) {
        Engine::Get().Reset();
        engine::Screen::SetSize(c.w, c.h);
        CountingRoot* r = MakeRoot();
        Frame();
        EXPECT_EQ(r->runs, c.runsAfterFirstFrame) << c.w << "x" << c.h;
        // 0.2 s is enough for the portrait delay to pass; in landscape the same check shows that
        // no second run follows.
        Engine::Get().Advance(0.2, 1.0f / 60);
        EXPECT_EQ(r->runs, 1) << c.w << "x" << c.h;
    }
}

TEST_F(AppSceneBaseTest, FirstRunDefaultsThenTheStoredLanguage) {
    // A value stored before the first run must survive it: the defaults are added to the
    // preferences and do not replace them.
    Preferences::SetInt("coin", 120);
    MakeRoot();
    EXPECT_EQ(Preferences::GetInt("KEY_GAME_GOLD"), 10);
    for (const char* key : {"STR_KEY_NOT_FIRST_RUN", "KEY_ENABLE_PLAYSOUND", "KEY_BACKGROUND_MUSIC"})
        EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    EXPECT_EQ(Preferences::GetInt("STR_KEY_LANGUAGE"), 10);
    EXPECT_EQ(Language::main().GetLanguage(), 10);
    EXPECT_EQ(Preferences::GetInt("coin"), 120);

    // The stored 10 wins over the system language 6, while 99 and -1 are not accepted and fall
    // back to 6.
    const std::pair<int, int> later[] = {{10, 10}, {99, 6}, {-1, 6}};  // stored, language used
    for (auto [stored, used] : later) {
        Engine::Get().Reset();
        // The first-run mark written above is still stored, so waking again must leave this 3
        // alone; a repeated first run would put it back to 10.
        Preferences::SetInt("KEY_GAME_GOLD", 3);
        Preferences::SetInt("STR_KEY_LANGUAGE", stored);
        engine::Application::SetSystemLanguage(6);
        MakeRoot();
        EXPECT_EQ(Language::main().GetLanguage(), used) << stored;
        EXPECT_EQ(Preferences::GetInt("KEY_GAME_GOLD"), 3);
    }
}

// Each resize lays out three times at once and once more 0.2 s later; a
// change of both sides is seen on two frames.
TEST_F(AppSceneBaseTest, ResizesAndRequestsGiveTheirLayoutPasses) {
    engine::Screen::SetSize(1920, 1080);
    CountingRoot* r = MakeRoot();
    Frame();
    // Lets passes left over from start-up finish, so that base is a settled count.
    Engine::Get().Advance(0.5, 1.0f / 60);
    int base = r->layoutCount;
    // Both sides change here, and each of the first two frames sees one change: 3 passes, then 6.
    // The third frame adds none.
    engine::Screen::SetSize(1080, 1920);
    Frame();
    EXPECT_EQ(r->layoutCount, base + 3);
    Frame();
    EXPECT_EQ(r->layoutCount, base + 6);
    Frame();
    EXPECT_EQ(r->layoutCount, base + 6);
    // The two delayed passes, one for each change seen, have now run: 3 + 3 + 1 + 1 = 8.
    Engine::Get().Advance(0.3, 1.0f / 60);
    EXPECT_EQ(r->layoutCount, base + 8);

    AppSceneUtil::isNeedLayout = true;
    AppSceneUtil::isNeedUpdateLanguage = true;
    // One frame serves both requests and clears both flags: the layout count goes from 8 to 9 and
    // the language pass adds no layout of its own. The next frame therefore finds nothing to do.
    Frame();
    EXPECT_EQ(r->layoutCount, base + 9);
    EXPECT_EQ(r->updateLanguageCount, 1);
    Frame();
    EXPECT_EQ(r->layoutCount, base + 9);
    EXPECT_FALSE(AppSceneUtil::isNeedLayout || AppSceneUtil::isNeedUpdateLanguage);
    // The Java layer's global-layout notice lays out once; web-view notices are ignored.
    EXPECT_TRUE(Engine::Get().SendMessage("AppScene", "OnAndroidGlobalLayout", "w=1080"));
    // The message is delivered, hence true, but adds no pass: the total of 10 is the 9 from before
    // plus the global-layout notice.
    EXPECT_TRUE(Engine::Get().SendMessage("AppScene", "OnWebViewDidFinish", "<html>"));
    EXPECT_EQ(r->layoutCount, base + 10);
    EXPECT_TRUE(DebugContains("OnAndroidGlobalLayout::str=w=1080"));
    // A language change that refreshes the views asks the root.
    Language::main().SetLanguage(6, true);
    // The flag is still up because no frame has run since; the language pass itself waits for the
    // next one.
    EXPECT_TRUE(AppSceneUtil::isNeedUpdateLanguage);
}

TEST_F(AppSceneBaseTest, ClearMainWorldKeepsTheWorldAndItsBackground) {
    AppSceneBase* r = MakeRoot();
    auto* board = GameObject::Create("Board", world);
    GameObject::Create("Tile", board);
    auto* hidden = GameObject::Create("Hidden", world);
    // An inactive child must be removed too, so clearing cannot be limited to visible objects.
    hidden->SetActive(false);
    auto* loose = GameObject::Create("Loose");
    r->AddObjToMainWorld(loose);
    EXPECT_EQ(loose->parent(), world);
    r->ClearMainWorld();
    ASSERT_TRUE(r->objMainWorld.get());
    // Read without a frame in between: the children have to be detached by the time ClearMainWorld
    // returns.
    auto left = world->children();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], bg);
}

TEST_F(AppSceneBaseTest, RootScreensPopupsAndWorldViewsGetTheLayoutAndLanguagePasses) {
    AppSceneBase* r = MakeRoot();
    r->canvasMain = GameObject::Create("Canvas");
    Screen home("Home"), game("Game");
    r->SetRootViewController(&home);
    ASSERT_TRUE(home.objController.get());
    EXPECT_EQ(home.objController.get()->parent(), r->canvasMain.get());
    // Must be set before the call below, because ViewDidLoad reads it while that call is still
    // running.
    game.previous = &home;
    r->SetRootViewController(&game);
    EXPECT_FALSE(game.previousAliveAtBuild);
    EXPECT_EQ(home.objController.get(), nullptr);
    // The root keeps the address of the caller's controller, so the controller has to stay alive
    // for as long as the root may use it.
    EXPECT_EQ(r->rootViewController, &game);

    auto* pop = GameObject::Create("Pop")->AddComponent<CountingView>();
    r->listPopup.emplace_back(pop);
    auto* inner = GameObject::Create("Inner", GameObject::Create("Board", world));
    // Nested and inactive on purpose: the layout pass has to search the whole world tree, hidden
    // objects included.
    inner->SetActive(false);
    auto* layout = inner->AddComponent<CountingLayout>();
    auto* worldView = GameObject::Create("WorldView", world)->AddComponent<CountingView>();
    auto* screenView = static_cast<CountingView*>(game.view.get());
    // Becoming the root screen may already have laid the view out, so its count is compared with
    // this value. The popup and world objects are new and are checked for exactly 1.
    int before = screenView->layouts;
    r->LayOut();
    EXPECT_EQ(screenView->layouts, before + 1);
    EXPECT_EQ(pop->layouts, 1);
    EXPECT_EQ(layout->layouts, 1);
    EXPECT_EQ(worldView->layouts, 1);
    r->UpdateLanguage();
    EXPECT_EQ(screenView->languages, 1);
    EXPECT_EQ(pop->languages, 1);

    r->ShowRootViewController(false);
    EXPECT_FALSE(game.objController.get()->activeSelf());
    ASSERT_NE(PopUpManager::main(), nullptr);
    int closeAll = PopUpManager::main()->closeAllCount;
    // Closing does three things: it empties the root's own list, destroys the popup object and
    // passes the request on to PopUpManager.
    r->OnCloseAllPopView();
    EXPECT_TRUE(r->listPopup.empty());
    EXPECT_FALSE(pop->alive());
    EXPECT_EQ(PopUpManager::main()->closeAllCount, closeAll + 1);
}

// Portrait matches height with the reference as (smaller, larger), landscape
// matches width with (larger, smaller); the UI scale follows the match.
TEST_F(AppSceneBaseTest, CanvasScalerMatchByOrientation) {
    struct Case {
        int w, h;
        float match;
        engine::Vec2 reference;
        float scaleUI;
    };
    // In the last case height decides, so the scale is 960 / 1920 = 0.5. In the landscape case
    // width decides: 1920 / 1920 = 1.
    const Case cases[] = {{1080, 1920, 1, {1080, 1920}, 1.0f}, {1920, 1080, 0, {1920, 1080}, 1.0f},
                          {540, 960, 1, {1080, 1920}, 0.5f}};
    for (auto& c : cases) {
        Engine::Get().Reset();
        engine::Screen::SetSize(c.w, c.h);
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Starts in landscape order, so the portrait cases pass only if InitScalerMatch swaps the
        // two sides.
        scaler->set_referenceResolution({1920, 1080});
        auto* s = GameObject::Create("Script")->AddComponent<ScriptBase>();
        s->InitScalerMatch();
        s->InitUiScaler();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.w;
        EXPECT_EQ(scaler->referenceResolution(), c.reference) << c.w;
        EXPECT_FLOAT_EQ(s->scaleUI, c.scaleUI) << c.w;
        EXPECT_EQ(ScriptBase::GetUICanvas(), canvas);
    }
    // Removes the canvas of the last case, so that the lookup finds none; both calls must then log
    // and return.
    Engine::Get().Reset();
    auto* lone = GameObject::Create("Script")->AddComponent<ScriptBase>();
    lone->InitScalerMatch();
    lone->InitUiScaler();
    EXPECT_TRUE(DebugContains("InitScalerMatch canvasScaler is null"));
    EXPECT_TRUE(DebugContains("InitUiScaler not Find UI"));
}

TEST_F(AppSceneBaseTest, WorldBackgroundCoversTheCameraView) {
    fs::create_directories(root / "Resources" / "UI");
    fs::copy_file(fs::path(TM_SOURCE_DIR) / "resources/Resources/UI/BgMenu.png", root / "Resources/UI/BgMenu.png");
    // The image was only just copied in, so results cached from earlier lookups are dropped first.
    engine::Resources::ClearCache();
    AppSceneBase* r = MakeRoot();
    r->UpdateWorldBg("UI/BgMenu", false);
    auto* sr = bg->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sr && sr->sprite);
    auto tex = sr->sprite->texture();
    engine::Vec2 world = Common::GetWorldSize(*r->mainCamera.get());
    // Sprites count 100 pixels to a world unit. The larger ratio is taken so that both sides are
    // covered: a 200 by 200 texture in a 4 by 6 view gives 2 and 3, so the scale is 3.
    float want = std::max(world.x / (tex->width() / 100.0f), world.y / (tex->height() / 100.0f));
    EXPECT_FLOAT_EQ(bg->localScale().x, want);
    // A failed load must leave the current background in place and only report an error.
    auto kept = sr->sprite;
    r->UpdateWorldBg("UI/Missing", false);
    EXPECT_EQ(sr->sprite, kept);
    EXPECT_TRUE(ErrorContains("UpdateWorldBg cannot load UI/Missing"));
}

TEST_F(AppSceneBaseTest, The3DModeCanvasModesAndShowSwitches) {
    // Written before the root wakes, since the 3D mode is already expected right after activation.
    // MakeRoot is not used because the light and canvas also have to be assigned by then.
    Resource("ConfigData/config/config_common.json", R"({"3D":true})");
    auto* light = GameObject::Create("Light");
    auto* go = GameObject::Create("AppScene");
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    go->SetActive(false);
    auto* r = go->AddComponent<AppSceneBase>();
    r->lightMain = light;
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    r->canvasMain = canvas;
    go->SetActive(true);
    engine::Camera* cam = r->mainCamera.get();
    ASSERT_TRUE(cam);
    EXPECT_FALSE(cam->orthographic);
    EXPECT_EQ(cam->gameObject()->position(), (engine::Vec3{0, 0, -10}));
    EXPECT_TRUE(light->activeSelf());
    r->SetMode3D(false);
    EXPECT_FALSE(light->activeSelf());

    r->SetCanvasRenderMode(1);
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->worldCamera(), cam);
    r->ShowCanvas(false);
    EXPECT_FALSE(canvas->activeSelf());
    r->ShowMainCamera2D(false);
    EXPECT_FALSE(cam->gameObject()->activeSelf());
}

TEST_F(AppSceneBaseTest, ResumeNoticesAskForASplashAdFromTheSecondOnAfterConsent) {
    // A channel whose consent is not implied.
    Asset("GameData/common/channel.json", R"({"channel_android":"qq"})");
    // Drops the configuration read earlier, so that the channel written above takes effect.
    Config::ResetMain();
    MakeRoot();
    auto& home = HomeViewController::main();
    // The home controller is shared between tests, so only the difference from this value counts.
    int before = home.adSplashRequests;
    Engine::Get().SendApplicationPause(false);  // the first notice never shows one
    Engine::Get().SendApplicationPause(false);  // no consent yet
    // Despite DISABLE in its name, true under this key counts as consent given.
    Common::SetBool(DataPrivacy::KEY_DISABLE_UIPRIVACY, true);
    Engine::Get().SendApplicationPause(true);  // pausing does nothing
    Engine::Get().SendApplicationPause(false);
    EXPECT_EQ(home.adSplashRequests, before + 1);
    // Three resumes so far, two before consent and one after; the pause is not counted.
    EXPECT_EQ(AppSceneBase::runCount, 3);
    Platform2::isMiniProgram = true;
    Engine::Get().SendApplicationPause(false);
    // The fixture does not reset this static flag, so it is put back by hand.
    Platform2::isMiniProgram = false;
    EXPECT_EQ(home.adSplashRequests, before + 1);
}

TEST_F(AppSceneBaseTest, MultiSceneHandsOverToBuildSceneOneOnce) {
    int loads = 0;
    Engine::Get().RegisterScene("TileFirst", 1, [&] { ++loads; });
    // This flag lives in a shared object and blocks a second load, so a value left by an earlier
    // test would keep the scene from loading at all.
    AppPreLoad::main().isLoadGameScene = false;
    Preferences::SetInt("app_check_finished2", 1);  // review over: the launch does not wait
    // Landscape runs the app on the first frame, so two frames are enough here.
    engine::Screen::SetSize(1920, 1080);
    auto* go = GameObject::Create("AppScene");
    go->SetActive(false);
    auto* r = go->AddComponent<AppScene>();
    r->multiScene = true;
    go->SetActive(true);
    EXPECT_EQ(AppSceneBase::main(), r);
    Frame();
    Frame();
    EXPECT_EQ(loads, 1);
    // The scene change has destroyed the root, so r must not be used from here on.
    EXPECT_EQ(AppSceneBase::main(), nullptr);
    AppPreLoad::main().RunCheckApp();
    EXPECT_EQ(loads, 1);
}

}  // namespace
