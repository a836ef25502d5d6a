// The framework game screen: entering and leaving it, the rating prompt, the
// banner height reserved from the ad controller's report, interstitials
// after a level, the house-ad banner rule, the win and fail popups' Restart,
// the stored item status and the game clock.
#include "ScreensTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/controller/UINaviBar.h"
#include "uikit/widget/UIButton.h"
#include "screens/pickers/ShareViewController.h"
#include "platform/ads/UIAdBanner.h"
#include "net/AppVersion.h"
#include "net/AppVersionBase.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/game/GameBase.h"
#include "screens/game/GameFlorp.h"
#include "screens/game/GameManager.h"
#include "screens/game/GameViewController.h"
#include "screens/game/Timer.h"
#include "screens/game/UIGameFail.h"
#include "screens/game/UIGameFlorp.h"
#include "screens/game/UIGameWin.h"
#include "screens/gate/ParentGateViewController.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/UIViewAlert.h"

using namespace screenstest;
using Vantor::Game::GameManager;
using Vantor::Game::LevelManager;

namespace {

// Fixture with a navigation stack on a fresh root scene and a plain controller, from, at its
// bottom; Enter pushes the game on top of it. The game's controllers and managers are shared
// objects that outlive a test, so SetUp resets the ones these tests change and TearDown cuts their
// links to the stack.
class GameScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // This flag is static and stays true after a Yes to the rating prompt, so it would
        // otherwise carry over into the next test.
        GameViewController::isShowComment = false;
        // Assigns a new value into the shared object instead of replacing the object, so
        // references to main() held elsewhere stay valid.
        GameManager::main() = GameManager();
        AppVersion::main().appVersionBase = std::make_shared<AppVersionBase>();
        scene = MakeRoot();
        navi = std::make_unique<NaviViewController>();
        from = std::make_unique<UIViewController>("From");
        scene->SetRootViewController(navi.get());
        navi->Push(from.get());
    }
    void TearDown() override {
        // The scene was given a raw pointer to navi, which dies with the fixture after TearDown,
        // so the link is cut first. The null check covers a SetUp that ended before MakeRoot.
        if (scene) scene->SetRootViewController(nullptr);
        GameViewController::main().naviController = nullptr;  // this test's stack goes with it
        AppVersion::main().appVersionBase.reset();
        ScreensTest::TearDown();
    }
    // The frames after GotoGame let the pushed screen build its view and board, which the tests
    // read straight afterwards.
    void Enter() {
        GameManager::main().GotoGame(from.get());
        Frames(3);
    }
    // Looks only at direct children of the main world, where the game places its board. Without a
    // scene the list is empty.
    static std::vector<GameFlorp*> Boards() {
        std::vector<GameFlorp*> out;
        if (AppSceneBase* s = AppSceneBase::main())
            for (engine::GameObject* c : s->objMainWorld->children())
                if (auto* g = c->GetComponent<GameFlorp>()) out.push_back(g);
        return out;
    }
    // An alert that is already closing is left out, so the count covers only those that still wait
    // for an answer.
    static std::vector<UIViewAlert*> Alerts() {
        std::vector<UIViewAlert*> out;
        for (auto* a : engine::Engine::Get().FindObjectsOfType<UIViewAlert>())
            if (!a->isClosing()) out.push_back(a);
        return out;
    }
    // Review over, the day of use `day` (1 = first day) and a rating address.
    static void RatingState(bool reviewOver, int day, const std::string& url) {
        engine::Preferences::SetInt("app_check_finished2", reviewOver ? 1 : 0);
        // The first-use keys carry the app version, so the day count belongs to this version
        // alone.
        std::string v = Common::GetAppVersion();
        engine::Preferences::SetInt(Common::KEY_FIRST_USE + v, 1);
        // First use is put day - 1 full days and one minute into the past: day 2 gives 86400 + 60
        // = 86460 seconds ago. The extra minute keeps the age clear of the day boundary.
        engine::Preferences::SetString(Common::KEY_FIRST_USE_SECOND + v,
                                       std::to_string(Common::GetCurrentTimeSecond() - int64_t(day - 1) * 86400 - 60));
        AppVersion::main().appVersionBase->strUrlComment = url;
    }
    template <class Pop>
    Pop* OpenPopup(const char* key) {
        // The popup is not taken from this call but looked up by type after three frames. The last
        // one found is returned, and null means there is none, which callers assert against.
        PopUpManager::main()->ShowByKey<Pop>(key, nullptr, nullptr);
        Frames(3);
        auto list = engine::Engine::Get().FindObjectsOfType<Pop>();
        return list.empty() ? nullptr : list.back();
    }

    // The scene comes from MakeRoot and is not owned here, unlike the two controllers below.
    AppSceneBase* scene = nullptr;
    std::unique_ptr<NaviViewController> navi;
    std::unique_ptr<UIViewController> from;
};

TEST_F(GameScreenTest, GotoGamePushesTheScreenWhichPlacesTheBoardAndBackLeavesIt) {
    Enter();
    EXPECT_EQ(GameManager::main().fromUIViewController, from.get());
    ASSERT_EQ(navi->listController.back(), &GameViewController::main());
    auto* view = dynamic_cast<UIGameFlorp*>(GameViewController::gameBase.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UIGameFlorp::main, view);
    EXPECT_FALSE(navi->uiNaviBar->gameObject()->activeSelf());  // the game hides the bar
    auto boards = Boards();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(view->game.get(), boards[0]);
    EXPECT_FLOAT_EQ(boards[0]->gameObject()->localPosition().z, -1);
    // Share follows the configuration (the packaged build shares).
    EXPECT_EQ(view->btnShare->gameObject()->activeSelf(), Config::main().isHaveShare());
    EXPECT_EQ(view->textTitle->text, "Level 1");
    // A level change replaces the board.
    GameManager::main().GotoPlayAgain();
    // Counting exactly one board after a frame shows that the old one was removed and not merely
    // joined by the new one.
    Frames(1);
    EXPECT_EQ(Boards().size(), 1u);
    // Back with the parental gate open closes only the gate.
    view->ShowParentGate(nullptr);
    Frames(2);
    engine::Input::PressBack();
    Frames(2);
    EXPECT_EQ(navi->listController.back(), &GameViewController::main());
    EXPECT_EQ(ParentGateViewController::main().objController.get(), nullptr);
    // The gate took the first Back for itself, so only this second one reaches the game.
    engine::Input::PressBack();
    Frames(2);
    EXPECT_EQ(navi->listController.back(), from.get());
    EXPECT_EQ(GameViewController::gameBase.get(), nullptr);
    // The board hangs under the main world, so leaving the game has to remove it there as well as
    // drop the view.
    EXPECT_TRUE(Boards().empty());
    // The message is evaluated only when the check fails, and then the list has a first element to
    // print.
    EXPECT_TRUE(errors.empty()) << errors[0];
}

TEST_F(GameScreenTest, ANextLevelRebuildsTheScreenInPlace) {
    Enter();
    size_t depth = navi->listController.size();
    GameViewController::main().PushAgain();
    Frames(2);
    EXPECT_EQ(navi->listController.size(), depth);  // one entry: Back still leaves the game
    EXPECT_NE(GameViewController::gameBase.get(), nullptr);
    EXPECT_EQ(Boards().size(), 1u);
}

TEST_F(GameScreenTest, RatingPromptWhenReviewIsOverFromTheSecondDayOfUse) {
    // A row sets up the stored state and names the outcome. lastTime is the day of use on which
    // the user last said Yes, 0 for never; rated is the key of this app version; stored tells
    // whether the answer must be recorded.
    struct Case {
        const char* name;
        bool reviewOver;
        int day, lastTime;
        bool rated;
        const char* url;
        bool alert;
        int answer;  // -1 none, 0 No, 1 Yes
        bool stored;
    };
    // The rows with the review over and no rating yet fit one rule: ask when at least two days lie
    // between day and lastTime. Day 2 with 0 gives 2 and asks, day 5 with 4 gives 1 and does not,
    // day 6 with 4 gives 2 and asks. A blank address still asks, but Yes then opens and records
    // nothing.
    const Case cases[] = {
        {"day 1 never", true, 1, 0, false, "https://store.example/rate", false, -1, false},
        {"day 2 Yes", true, 2, 0, false, "https://store.example/rate", true, 1, true},
        {"day 7 No", true, 7, 0, false, "https://store.example/rate", true, 0, false},
        {"blank address", true, 3, 0, false, " ", true, 1, false},
        {"review on", false, 5, 0, false, "https://store.example/rate", false, -1, false},
        {"this version rated", true, 5, 0, true, "https://store.example/rate", false, -1, false},
        {"agreed yesterday", true, 5, 4, false, "https://store.example/rate", false, -1, false},
        {"agreed two days ago", true, 6, 4, false, "https://store.example/rate", true, -1, false},
    };
    const std::string key = std::string("key_comment_") + Common::GetAppVersion();
    std::vector<std::string> opened;
    // The opener holds a reference to the local list, which is why it is taken off again at the
    // end of the test.
    engine::Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a Yes leaves behind is cleared for each row, or the second row's answer would
        // silence the rows after it.
        GameViewController::isShowComment = false;
        engine::Preferences::DeleteKey(key);
        engine::Preferences::SetInt("key_comment_last_time", c.lastTime);
        if (c.rated) engine::Preferences::SetInt(key, 1);
        RatingState(c.reviewOver, c.day, c.url);
        opened.clear();
        Enter();
        auto alerts = Alerts();
        ASSERT_EQ(alerts.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(alerts[0]->keyName, "STR_KEYNAME_VIEWALERT_COMMENT");
            EXPECT_EQ(alerts[0]->textTitle->text, Language::main().GetString("STR_UIVIEWALERT_TITLE_USERCOMMENT"));
            EXPECT_TRUE(alerts[0]->btnNo->gameObject()->activeSelf());
            if (c.answer == 1) alerts[0]->OnClickBtnYes();
            if (c.answer == 0) alerts[0]->OnClickBtnNo();
            // Closing the alert without an answer must leave the stored values as they were, just
            // like No.
            if (c.answer < 0) alerts[0]->Close();
        }
        // The effects of an answer are read only after the alert has had forty frames to close.
        Frames(40);
        // The || binds tighter than the ?:, so this reads (stored or rated) ? 1 : 0. A version
        // rated beforehand keeps its key although no alert was shown.
        EXPECT_EQ(engine::Preferences::GetInt(key, 0), c.stored || c.rated ? 1 : 0);
        EXPECT_EQ(engine::Preferences::GetInt("key_comment_last_time", -1), c.stored ? c.day : c.lastTime);
        EXPECT_EQ(GameViewController::isShowComment, c.stored);
        EXPECT_EQ(opened, c.stored ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        // Goes back to from, so that the next row enters the game anew; the prompt belongs to the
        // entry.
        navi->Pop();
        Frames(2);
    }
    engine::Application::SetUrlOpener(nullptr);
}

TEST_F(GameScreenTest, NoAsksAgainAtTheNextEntryAndYesEndsIt) {
    RatingState(true, 3, "https://store.example/rate");
    // Unlike in the table test, nothing is reset between the entries: what the earlier answers
    // left behind decides whether the next entry asks. Two times No come first, to show that a
    // repeated refusal does not end the asking.
    for (int answer : {0, 0, 1}) {
        Enter();
        auto alerts = Alerts();
        ASSERT_EQ(alerts.size(), 1u) << answer;
        answer ? alerts[0]->OnClickBtnYes() : alerts[0]->OnClickBtnNo();
        Frames(40);
        navi->Pop();
        Frames(2);
    }
    Enter();
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(GameScreenTest, BannerReportReservesItsHeightForTheGame) {
    // report is the width and height sent with the reply. screen is the height to be reserved in
    // screen pixels, and -1 marks replies that must leave the heights untouched.
    struct Case {
        int type, status;
        const char* report;
        float screen;  // before the navigation bar
    };
    const float bar = static_cast<float>(Device::heightSystemHomeBar());
    // The good rows fit a factor of 1.25 with the fraction dropped: 50 gives 62.5 and so 62, 100
    // gives 125. A success whose size is missing, not a number, negative or too big for 32 bits
    // still counts as a report, but reserves 0 besides the navigation bar.
    const Case cases[] = {
        {AdKitCommon::BANNER, AdKitCommon::SUCCESFULL, "320:50", 62},
        {AdKitCommon::BANNER, AdKitCommon::SUCCESFULL, "640:100", 125},
        {AdKitCommon::BANNER, AdKitCommon::SUCCESFULL, "320", 0},
        {AdKitCommon::BANNER, AdKitCommon::SUCCESFULL, "w:h", 0},
        {AdKitCommon::BANNER, AdKitCommon::SUCCESFULL, "320:-50", 0},
        {AdKitCommon::BANNER, AdKitCommon::SUCCESFULL, "320:99999999999", 0},
        {AdKitCommon::BANNER, AdKitCommon::FAIL, "320:50", -1},
        {AdKitCommon::VIDEO, AdKitCommon::SUCCESFULL, "320:50", -1},
    };
    // Entering the game sets callbackFinish, which the loop calls directly, so this has to come
    // first.
    Enter();
    // The orthographic size is half the height of the view, hence the factor 2.
    const float worldHeight = 2 * scene->mainCamera->orthographicSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        auto& game = GameManager::main();
        // A handled report gives at least 0 plus the bar, so a -1 that is still there shows that
        // the reply was ignored.
        game.heightAdScreen = game.heightAdWorld = game.heightAdCanvas = -1;
        AdKitCommon::main().callbackFinish(c.type, c.status, c.report);
        if (c.screen < 0) {
            EXPECT_EQ(game.heightAdScreen, -1);  // only a banner's success counts
            continue;
        }
        EXPECT_EQ(game.heightAdScreen, c.screen + bar);
        // Canvas and world heights are the same share of their own full height as the reserved
        // pixels are of the screen: a tenth of the screen becomes a tenth of the canvas and a
        // tenth of the camera's view.
        EXPECT_NEAR(game.heightAdCanvas, game.heightAdScreen * scene->sizeCanvas.y / engine::Screen::height(), 0.01);
        EXPECT_NEAR(game.heightAdWorld, game.heightAdScreen * worldHeight / engine::Screen::height(), 0.01);
    }
    // Through the ad controller's own reply, as the Java layer sends it.
    AdKitCommon::main().AdBannerDidReceiveAd("320:50");
    EXPECT_EQ(GameManager::main().heightAdScreen, 62 + bar);
    // Leaving the game drops its callback.
    navi->Pop();
    Frames(2);
    // With the callback gone, a banner reply that comes late has nothing left to call into the
    // closed game.
    EXPECT_FALSE(AdKitCommon::main().callbackFinish);
}

TEST_F(GameScreenTest, InterstitialAfterALevelEveryStepLevels) {
    // level counts from 0, and step is the number of levels from one interstitial to the next.
    // always overrides the step.
    struct Case {
        int level, step;
        bool always, shown;
    };
    // An ad is due when level divides evenly by step: 4 % 2 is 0 and shows, 3 % 2 is 1 and does
    // not. Steps of 0 and -4 act as every level, which also avoids dividing by zero. Level 7 with
    // step 5 leaves 2, so only always brings the ad there.
    const Case cases[] = {{0, 1, false, true}, {3, 1, false, true},  {3, 2, false, false}, {4, 2, false, true},
                          {3, 0, false, true}, {3, -4, false, true}, {7, 5, true, true},   {7, 5, false, false}};
    Enter();
    auto* view = GameViewController::gameBase.get();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.step << (c.always ? " always" : ""));
        LevelManager::main().gameLevel = c.level;
        // The flag starts as the opposite of the expected value, so the check proves that
        // ShowAdInsert wrote it in both directions.
        GameManager::main().isShowGameAdInsert = !c.shown;
        view->ShowAdInsert(c.step, c.always);
        EXPECT_EQ(GameManager::main().isShowGameAdInsert, c.shown);
    }
    // The last row left the flag false, so a true after the win can only come from OnGameWinBase.
    LevelManager::main().gameLevel = 5;
    view->OnGameWinBase();  // every level
    EXPECT_TRUE(GameManager::main().isShowGameAdInsert);
}

TEST_F(GameScreenTest, HouseAdBannerOnlyInTheEditorOrOnIOSDuringReview) {
    struct Case {
        const char* name;
        bool editor, ios, reviewOver, enableBanner, screenshot, enabled;
    };
    // The editor rows need banners switched on and no screenshot mode. On iOS it is the review
    // that counts: the banner is enabled there even with enableBanner false, and is off again once
    // the review is over.
    const Case cases[] = {
        {"android", false, false, true, true, false, false},
        {"android in review", false, false, false, true, false, false},
        {"editor", true, false, true, true, false, true},
        {"editor, banners off", true, false, true, false, false, false},
        {"editor, screenshot", true, false, true, true, true, false},
        {"ios in review", false, true, false, false, false, true},
        {"ios after review", false, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform2::isEditor = c.editor;
        Platform2::isiOS = c.ios;
        engine::Preferences::SetInt("app_check_finished2", c.reviewOver ? 1 : 0);
        AdKitCommon::main().enableBanner = c.enableBanner;
        Device::main().isScreenShot = c.screenshot;
        EXPECT_EQ(GameViewController::main().EnableUIAdBanner(), c.enabled);
    }
    // These switches are shared by the whole process. They go back before Enter, so the screen is
    // built as neither editor nor iOS, where the rule allows no house ad.
    Platform2::isEditor = Platform2::isiOS = false;
    Device::main().isScreenShot = false;
    AdKitCommon::main().enableBanner = true;
    Enter();
    EXPECT_TRUE(engine::Engine::Get().FindObjectsOfType<UIAdBanner>(true).empty());
    EXPECT_EQ(GameViewController::main().uiAdBanner.get(), nullptr);
}

TEST_F(GameScreenTest, RestartOnTheWinOrFailPopupGoesBackToTheFirstLevelOfThePlace) {
    // Each popup class has its own Restart handler, so the whole sequence runs once for each of
    // them.
    for (const char* kind : {"UIGameWin", "UIGameFail"}) {
        SCOPED_TRACE(kind);
        auto& mgr = LevelManager::main();
        // The place is chosen before its levels, because level and finished level are stored under
        // the current place's number. The values for place 0 are there to show that Restart leaves
        // them alone.
        mgr.placeLevel = 0;
        mgr.gameLevel = 2;
        mgr.gameLevelFinish = 1;
        mgr.placeLevel = 1;
        mgr.gameLevel = 5;
        mgr.gameLevelFinish = 4;
        Enter();
        // Levels count from 0 while the title counts from 1, so gameLevel 5 reads Level 6.
        EXPECT_EQ(dynamic_cast<UIGameFlorp*>(GameViewController::gameBase.get())->textTitle->text, "Level 6");
        UIViewPop* pop = std::string(kind) == "UIGameWin" ? static_cast<UIViewPop*>(OpenPopup<UIGameWin>(kind))
                                                          : static_cast<UIViewPop*>(OpenPopup<UIGameFail>(kind));
        ASSERT_NE(pop, nullptr);
        // Exactly one of these two casts succeeds, so only the popup under test gets the click.
        if (auto* win = dynamic_cast<UIGameWin*>(pop)) win->OnClickBtnRestart();
        if (auto* fail = dynamic_cast<UIGameFail*>(pop)) fail->OnClickBtnRestart();
        EXPECT_TRUE(pop->isClosing());
        EXPECT_EQ(engine::Preferences::GetInt("KEY_GAME_LEVEL_PLACE1"), 0);
        // Level 0 is a real level, so "none finished" has to be -1; a 0 would say that the first
        // level is done.
        EXPECT_EQ(engine::Preferences::GetInt("KEY_GAME_LEVEL_PLACE_FINISH1"), -1);
        EXPECT_EQ(engine::Preferences::GetInt("KEY_GAME_LEVEL_PLACE0"), 2);  // other places keep theirs
        EXPECT_EQ(engine::Preferences::GetInt("KEY_GAME_LEVEL_PLACE_FINISH0"), 1);
        EXPECT_EQ(dynamic_cast<UIGameFlorp*>(GameViewController::gameBase.get())->textTitle->text, "Level 1");
        // Gives the popup time to finish closing before the screen is popped and the next kind
        // starts.
        Frames(60);
        navi->Pop();
        Frames(2);
    }
}

TEST_F(GameScreenTest, FailPopupRevivesOnlyAfterTheReviewAndForUsersWithAds) {
    Enter();
    // In review the revive button is hidden and Revive just closes.
    UIGameFail* fail = OpenPopup<UIGameFail>("UIGameFail");
    ASSERT_NE(fail, nullptr);
    EXPECT_FALSE(fail->btnRevive->gameObject()->activeSelf());
    fail->OnClickBtnRevive();
    EXPECT_EQ(fail->reviveCount, 1);
    // Lets the first popup finish closing, so that the next OpenPopup does not pick it up by type.
    Frames(60);
    // After the review: a reward video; its failure shows the alert, its
    // success revives.
    engine::Preferences::SetInt("app_check_finished2", 1);
    fail = OpenPopup<UIGameFail>("UIGameFail");
    ASSERT_NE(fail, nullptr);
    EXPECT_TRUE(fail->btnRevive->gameObject()->activeSelf());
    fail->OnClickBtnRevive();
    // The test plays the ad controller's part by calling this callback itself, first with a
    // failure and then with a success.
    ASSERT_TRUE(AdKitCommon::main().callbackAdVideoFinish);
    AdKitCommon::main().callbackAdVideoFinish(AdKitCommon::VIDEO, AdKitCommon::FAIL, "");
    Frames(2);
    auto alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->keyName, UIGameFail::KEYNAME_VIEWALERT_VIDEO_FAIL);
    EXPECT_FALSE(alerts[0]->btnNo->gameObject()->activeSelf());
    EXPECT_EQ(fail->reviveCount, 0);
    // The callback is still in place after the failure, so a later success on the same popup
    // revives the player, and only once.
    AdKitCommon::main().callbackAdVideoFinish(AdKitCommon::VIDEO, AdKitCommon::SUCCESFULL, "");
    EXPECT_EQ(fail->reviveCount, 1);
    EXPECT_TRUE(fail->isClosing());
}

TEST_F(GameScreenTest, APickInTheSharePickerSharesTheGamePageWhileTheGameIsShown) {
    Enter();
    auto* view = GameViewController::gameBase.get();
    ASSERT_NE(view, nullptr);
    // Cleared first, so that the assertion below proves ShowShare itself set the callback.
    ShareViewController::main().callBackClick = nullptr;
    view->ShowShare();
    ASSERT_TRUE(ShareViewController::main().callBackClick);
    ItemInfo target;
    target.source = "weixin";
    ShareViewController::main().callBackClick(&target);
    ShareViewController::main().callBackClick(nullptr);  // no item: nothing
    auto calls = engine::DesktopJavaHost::Current()->CallsOf("com.vantor.common.Share", "ShareWeb");
    ASSERT_EQ(calls.size(), 1u);
    Language& lan = Language::main();
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"weixin", lan.GetString("UIGAME_SHARE_TITLE"),
                                                         lan.GetString("UIGAME_SHARE_DETAIL"),
                                                         Config::main().shareAppUrl()}));
    // A pick that arrives after the game has gone shares nothing.
    navi->Pop();
    Frames(2);
    // The share controller is a shared object and keeps the callback after the game is popped, so
    // the callback itself has to notice that the game is gone. The total staying at one call
    // proves it did.
    ShareViewController::main().callBackClick(&target);
    EXPECT_EQ(engine::DesktopJavaHost::Current()->CallsOf("com.vantor.common.Share", "ShareWeb").size(), 1u);
}

TEST_F(GameScreenTest, ItemStatusIsStoredPerItemAndADamagedValueReadsAsNotStarted) {
    ItemInfo a, b;
    a.id = "apple";
    b.id = "pear";
    EXPECT_EQ(GameBase::GetGameItemStatus(a), GameBase::GAME_STATUS_UN_START);
    GameBase::SetGameItemStatus(a, GameBase::GAME_STATUS_FINISH);
    GameBase::SetGameItemStatus(b, GameBase::GAME_STATUS_PLAY);
    // Reads the raw key, which pins both its name, prefix plus item id, and the stored number:
    // changing either would lose the progress users already have.
    EXPECT_EQ(engine::Preferences::GetInt("KEY_GAME_STATUS_ITEM_apple"), 2);
    EXPECT_EQ(GameBase::GetGameItemStatus(b), GameBase::GAME_STATUS_PLAY);
    // 3 is not one of the statuses, so the write is dropped and the earlier PLAY stays.
    GameBase::SetGameItemStatus(b, 3);  // refused
    EXPECT_EQ(GameBase::GetGameItemStatus(b), GameBase::GAME_STATUS_PLAY);
    // Written past SetGameItemStatus to act as a damaged store: reading has to check the range
    // too, not only writing.
    engine::Preferences::SetInt("KEY_GAME_STATUS_ITEM_pear", 7);
    EXPECT_EQ(GameBase::GetGameItemStatus(b), GameBase::GAME_STATUS_UN_START);
}

TEST_F(GameScreenTest, TimerCountsLocalMillisecondsSinceYearOne) {
    struct Case {
        int64_t utcMillis;
        int offsetMinutes;
        int64_t expected;
    };
    // 62135596800000 is the number of milliseconds from the start of year 1 to 1970. The offset is
    // then added in milliseconds: 480 minutes are 28800000 more, and -300 minutes are 18000000
    // less, since local time is counted.
    const Case cases[] = {
        {0, 0, 62135596800000LL},                         // 1970-01-01 00:00 UTC
        {0, 480, 62135596800000LL + 480 * 60000LL},       // the same moment at UTC+8
        {1798416000000LL, -300, 63934012800000LL - 300 * 60000LL},  // 2026-12-28 00:00 UTC at UTC-5
    };
    for (const Case& c : cases) {
        engine::Clock::SetVirtual(c.utcMillis, c.offsetMinutes);
        int64_t now = Vantor::Game::Timer::main().curTime();
        // Compares against a window of one second rather than an exact value, which leaves room
        // for time passing after SetVirtual.
        EXPECT_GE(now, c.expected);
        EXPECT_LT(now, c.expected + 1000);
        EXPECT_EQ(Vantor::Game::Timer::main().curTimeSecond(), now / 1000);
    }
    // The virtual time is global, so the system clock is put back for the tests that follow.
    engine::Clock::UseSystem();
}

TEST_F(GameScreenTest, APlaceLanguageNameThatIsNoFileNameReadsNoTable) {
    GameLevelParse::main().ParsePlaceList(FileUtil::Bytes{});
    // The first place's language holds dots and slashes, which as part of a path would lead out of
    // the language folder. The second is a plain word.
    std::string json = R"({"places":[{"id":"a","language":"../../secret"},{"id":"b","language":"sea"}]})";
    GameLevelParse::main().ParsePlaceList(FileUtil::Bytes(json.begin(), json.end()));
    Enter();
    auto* view = GameViewController::gameBase.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UIGameBase::languageGame, nullptr);
    EXPECT_TRUE(ErrorContains("not [A-Za-z0-9_-]+"));
    LevelManager::main().placeLevel = 1;
    // Moving to the second place and reading the language again gives an object even though no
    // such table exists. So the null above came from the refused name and not from a missing file.
    view->UpdateLanguage();
    ASSERT_NE(UIGameBase::languageGame, nullptr);  // a plain name: the table (absent here) is looked up
}

}  // namespace
