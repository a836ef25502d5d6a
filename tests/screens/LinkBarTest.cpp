/*
 * Drives the link bar against a test server and checks when it asks for its link data, when its
 * two buttons show and which links they open. The fixture points the app-info address at that
 * server. A test then picks a project name and a system language, sets the server's answer, builds
 * the bar and runs frames until the request or its result is seen. The result is held in
 * DataWexo's main instance, which outlives a single bar, so looped cases reset it before building
 * the next one.
 */
#include "net/UIBarWexo.h"

#include <gtest/gtest.h>

#include "HouseAdTestSupport.h"
#include "engine/serial/Template.h"
#include "foundation/DataApp.h"
#include "foundation/SystemLanguage.h"
#include "net/DataWexo.h"
#include "uikit/widget/UIButton.h"

namespace screenstest {

class LinkBarTest : public HouseAdTest {
protected:
    void SetUp() override {
        HouseAdTest::SetUp();
        DataWexo::ResetMain();
        // A test that prepares no reply of its own gets a 404, so the bar then has no titles or
        // links to show.
        SetAnswer(DataWexo::kPath, 404, "");
        StartServer();
        Config::SetCommonOverride("APP_INFO_SERVER", server.base());
    }
    void TearDown() override {
        DataWexo::ResetMain();
        HouseAdTest::TearDown();
    }
    void Project(const std::string& name, int language) {
        Config::SetCommonOverride("ProjectNameResource", name);
        // The reset comes after the override, so that the configuration built next takes up the
        // new project name.
        Config::ResetMain();
        engine::Application::SetSystemLanguage(language);
    }
    void Reply(int status, const std::string& body) {
        // The lookup's cached answer is dropped first; otherwise the reply of an earlier case
        // could be used in place of the one set here.
        ForgetCache(DataWexo::LookupUrl("Tile Match"));
        SetAnswer(DataWexo::kPath, status, body);
    }
    UIBarWexo* Make() { return MakeOnCanvas<UIBarWexo>(UIBarWexo::kPrefab); }
    // A missing button counts as not shown. The test is on the button's own active flag, so a
    // hidden parent makes no difference.
    static bool Shown(const engine::Ref<Vantor::Game::UIButton>& b) { return b.get() && b->gameObject()->activeSelf(); }
    static constexpr const char* kReply =
        "{\"data\":{\"appname\":\"Tile Match\",\"id\":7,\"link1\":\"https://a.example/one\",\"link1_title\":\"Mot\","
        "\"link2\":\"https://a.example/two\",\"link2_title\":\"\",\"state\":1}}";
};

TEST_F(LinkBarTest, AsksOnlyInTheWexoProjectOnAVietnameseSystem) {
    struct Case {
        const char* name;
        const char* project;
        int language;
        bool asks;
    } cases[] = {
        {"wexo, vietnamese", "Wexo", SystemLanguage::Vietnamese, true},
        {"wexo, english", "Wexo", SystemLanguage::English, false},
        {"other project, vietnamese", "TileMatch", SystemLanguage::Vietnamese, false},
        {"no project, vietnamese", "", SystemLanguage::Vietnamese, false},
    };
    Reply(200, kReply);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Get().Reset();
        DataWexo::ResetMain();
        Project(c.project, c.language);
        // Hits add up over the loop, so the case is judged by the difference from this count.
        int before = server.hits(DataWexo::kPath);
        UIBarWexo* bar = Make();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(UIBarWexo::main(), bar);
        // A case that must not ask has no result to wait for, so its condition holds at once.
        ASSERT_TRUE(RunUntil([&] { return !c.asks || DataWexo::main().infoApp.has_value(); }));
        EXPECT_EQ(server.hits(DataWexo::kPath) - before, c.asks ? 1 : 0);
        EXPECT_EQ(bar->gameObject()->activeSelf(), c.asks);
        EXPECT_EQ(Shown(bar->btn1), c.asks);
    }
}

// The state works as a threshold, not as a flag: 2 shows the buttons like 1, while 0, -3 and a
// missing state hide them. The server failure carries the same body as the first case, so only its
// status 500 can be what hides the buttons. An empty title, as for the second link in kReply, does
// not hide its button.
TEST_F(LinkBarTest, ShowsItsButtonsOnlyWhileTheStateIsAboveZero) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool shown;
    } cases[] = {
        {"state 1, one title empty", 200, kReply, true},
        {"state 2", 200, "{\"data\":{\"link1_title\":\"A\",\"link2_title\":\"B\",\"state\":2}}", true},
        {"state 0", 200, "{\"data\":{\"link1_title\":\"A\",\"link2_title\":\"B\",\"state\":0}}", false},
        {"state negative", 200, "{\"data\":{\"link1_title\":\"A\",\"state\":-3}}", false},
        {"no state", 200, "{\"data\":{\"link1_title\":\"A\"}}", false},
        {"no data", 200, "{\"state\":1}", false},
        {"not json", 200, "<html>", false},
        {"server failure", 500, kReply, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Get().Reset();
        DataWexo::ResetMain();
        Project("Wexo", SystemLanguage::Vietnamese);
        Reply(c.status, c.body);
        UIBarWexo* bar = Make();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(RunUntil([&] { return server.hits(DataWexo::kPath) > 0; }));
        // The answer reaches the bar some time after the request is counted, so the buttons are
        // looked at only once things have settled.
        Settle();
        EXPECT_TRUE(bar->gameObject()->activeSelf());  // a failed lookup leaves the bar empty, not hidden
        EXPECT_EQ(Shown(bar->btn1), c.shown);
        EXPECT_EQ(Shown(bar->btn2), c.shown);
    }
}

TEST_F(LinkBarTest, ButtonsCarryTheServersTitlesAndOpenOnlyWebLinks) {
    Project("Wexo", SystemLanguage::Vietnamese);
    Reply(200,
          "{\"data\":{\"link1\":\"https://a.example/one\",\"link1_title\":\"Mot\","
          "\"link2\":\"market://details?id=x\",\"link2_title\":\"Hai\",\"state\":1}}");
    UIBarWexo* bar = Make();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(RunUntil([&] { return DataWexo::main().infoApp.has_value(); }));
    EXPECT_EQ(bar->btn1->text(), "Mot");
    EXPECT_EQ(bar->btn2->text(), "Hai");
    // A known address is opened first as a marker. If it is still the last one after the click on
    // button 2, the market link was not passed on.
    engine::Application::OpenURL("https://before.example/");
    bar->OnClickBtn2();
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://before.example/");
    bar->OnClickBtn1();
    EXPECT_EQ(engine::Application::lastOpenedUrl(), "https://a.example/one");
}

}  // namespace screenstest
