// The consent page: the policy text by configuration with the app name put
// in, the user-agreement button in QQ builds, the 80 % panel, Agree and
// Disagree at start-up and from the settings list, and the data-use guide.
#include "ScreensTestSupport.h"
#include "net/AppVersion.h"
#include "engine/ui/Button.h"
#include "screens/startup/PrivacyViewController.h"
#include "screens/startup/UIPrivacy.h"
#include "screens/startup/UIPrivacyDataGuide.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIText.h"

using namespace screenstest;

namespace {

// Drives the consent page and the data-use guide through their live views and reads the outcome
// from state outside them. The channel is chosen before a screen goes up, because choosing it
// rebuilds Config. A choice then shows in four places: the preference store, the call log of the
// Java host, the finish count of the root and AppPreLoad's appVersion, which SetUp leaves null and
// the launch chain fills. Refusal and settings tests therefore check that these stayed untouched,
// not just that the page closed.
class PrivacyScreenTest : public ScreensTest {
protected:
    // Makes the shared controller the root's controller and steps two frames before reading its
    // view. The result can be null, so callers that need a clear failure assert on it first.
    UIPrivacy* ShowConsent(AppSceneBase* root) {
        root->SetRootViewController(&PrivacyViewController::main());
        Frames(2);
        return PrivacyViewController::main().ui.get();
    }
    // Counts a null component as hidden, and also one whose own object is active under an inactive
    // parent.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    int launches = 0;
    // Registers the scene at build index 1 before the root exists, so a launch started by Agree
    // has a scene to go to. The multiScene flag is set after MakeRoot has already run its first
    // frames.
    AppSceneBase* LaunchRoot() {
        engine::Engine::Get().RegisterScene("TileFirst", 1, [this] { ++launches; });
        auto* root = MakeRoot();
        root->multiScene = true;
        return root;
    }
};

TEST_F(PrivacyScreenTest, PolicyTextByConfigurationWithTheAppNameAtEveryPlace) {
    struct Case {
        const char* channel;
        int language;
        const char* file;
    };
    // Language 10 picks the _en file on qq, while oppo has a file without that suffix for the same
    // language, so the name can't be built from the language alone.
    const Case cases[] = {{"qq", 6, "PrivacyPolicy_Ostrelin.txt"},
                          {"qq", 10, "PrivacyPolicy_Ostrelin_en.txt"},
                          {"oppo", 10, "PrivacyPolicy_Quorvel.txt"}};
    for (const auto& c : cases) {
        Channel(c.channel);
        Language::main().SetLanguage(c.language, false);
        EXPECT_EQ(Config::main().PrivacyPolicy(), c.file);
        // A missing resource becomes an empty string, which gives zero marks and fails the check
        // for at least two below.
        std::string raw = FileUtil::ReadStringFromResources(std::string("ConfigDataCommon/Privacy/") + c.file).value_or("");
        std::string text = UIPrivacy::ParsePrivacy();
        ASSERT_FALSE(text.empty()) << c.file;
        EXPECT_EQ(text.find("_sample_"), std::string::npos) << c.file;
        std::string name = Common::GetAppNameDisplay();
        size_t count = 0;
        for (size_t p = text.find(name); p != std::string::npos; p = text.find(name, p + name.size())) ++count;
        size_t marks = 0;
        // Stepping by one finds marks that share an underscore: "_sample_sample_" counts as two,
        // at 0 and 7. The name count may exceed the marks, since the policy can also contain the
        // name as plain text.
        for (size_t p = raw.find("_sample_"); p != std::string::npos; p = raw.find("_sample_", p + 1)) ++marks;
        EXPECT_GE(marks, 2u) << c.file;
        EXPECT_GE(count, marks) << c.file;
    }
    EXPECT_FALSE(UIPrivacy::ParseUserAgreement().empty());
    // Drops errors logged earlier, so the match below can only come from the missing file.
    errors.clear();
    EXPECT_EQ(UIPrivacy::ReadPrivacyText("NoSuchFile.txt", true), "");
    EXPECT_TRUE(ErrorContains("NoSuchFile"));
}

TEST_F(PrivacyScreenTest, UserAgreementButtonOnlyInQQBuildsAndThePanelIsFourFifths) {
    Channel("qq");
    // The channel stays qq in both passes, which shows that the button follows Platform2::isQQ and
    // not the channel.
    for (bool qq : {false, true}) {
        engine::Engine::Get().Reset();
        Platform2::isQQ = qq;
        auto* root = MakeRoot();
        UIPrivacy* ui = ShowConsent(root);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Shown(ui->btnUserAgreement.get()), qq);
        EXPECT_TRUE(Shown(ui->btnNo.get()));
        engine::Rect f = ui->frame();
        engine::Vec2 size = engine::RectTransform::Of(ui->objContent.get())->size();
        EXPECT_NEAR(size.x, 0.8f * f.width, 0.5f);
        EXPECT_NEAR(size.y, 0.8f * f.height, 0.5f);
        std::string policy = ui->textView->text();
        // The handler is called directly, so the text switch is also checked in the pass where the
        // button is hidden.
        ui->OnClickBtnUserAgreement();
        EXPECT_EQ(ui->textView->text(), UIPrivacy::ParseUserAgreement());
        ui->OnClickBtnPrivacy();
        EXPECT_EQ(ui->textView->text(), policy);
    }
    // The Java host is kept across both passes, so the count covers two showings of the page.
    EXPECT_GE(CallCount("com.vantor.host.MainActivity", "hostStartUpFinish"), 2);
}

TEST_F(PrivacyScreenTest, AgreeAtStartUpStoresConsentTellsJavaAndStartsTheLaunch) {
    Channel("qq");
    auto* root = LaunchRoot();
    UIPrivacy* ui = ShowConsent(root);
    // Guards the start state; with consent already given, the later checks would prove nothing.
    ASSERT_FALSE(DataPrivacy::main().isFinish());
    engine::Button* yes = ui->btnYes->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(yes, nullptr);
    // Fires the engine button's own event instead of the handler, so the wiring from button to
    // page is tested too.
    yes->onClick.Invoke();
    // Read the root now: once the launch's version check gives up, build
    // scene 1 replaces the start scene and its root within the next frames.
    EXPECT_EQ(root->privacyFinishCount, 1);
    Frames(2);
    EXPECT_EQ(engine::Preferences::GetInt(DataPrivacy::KEY_DISABLE_UIPRIVACY, 0), 1);
    EXPECT_TRUE(DataPrivacy::main().isFinish());
    EXPECT_EQ(CallCount("com.vantor.common.CommonUtils", "OnPrivacyFinish"), 1);
    EXPECT_EQ(AppPreLoad::main().appVersion, &AppVersion::main());  // the launch chain runs
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(PrivacyScreenTest, DisagreeAtStartUpQuitsAndStoresNothing) {
    Channel("qq");
    auto* root = LaunchRoot();
    UIPrivacy* ui = ShowConsent(root);
    ui->OnClickBtnNo();
    EXPECT_TRUE(engine::Application::quitRequested());
    // Tests for the key itself, as even a stored 0 would count as writing something.
    EXPECT_FALSE(engine::Preferences::HasKey(DataPrivacy::KEY_DISABLE_UIPRIVACY));
    EXPECT_EQ(AppPreLoad::main().appVersion, nullptr);
    EXPECT_EQ(CallCount("com.vantor.common.CommonUtils", "OnPrivacyFinish"), 0);
    // A mini program never quits.
    engine::Application::ClearQuit();
    Platform2::isMiniProgram = true;
    ui->OnClickBtnNo();
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(PrivacyScreenTest, FromSettingsOnlyTheTextAndEitherButtonCloses) {
    Channel("qq");
    auto* root = LaunchRoot();
    // Leaves the root without a controller, so the page is put up by Show alone, as over an open
    // list.
    root->SetRootViewController(nullptr);
    DataPrivacy::main().isShowInSetting = true;
    // Both passes use the same shared controller, so the second also proves that the page can be
    // shown again after a close.
    for (bool agree : {true, false}) {
        auto& con = PrivacyViewController::main();
        con.Show(nullptr, nullptr);
        Frames(2);
        UIPrivacy* ui = con.ui.get();
        ASSERT_NE(ui, nullptr);
        EXPECT_FALSE(Shown(ui->btnNo.get()));
        if (agree) ui->OnClickBtnYes();
        else ui->OnClickBtnNo();
        Frames(1);
        EXPECT_EQ(con.objController.get(), nullptr) << agree;
    }
    EXPECT_FALSE(engine::Preferences::HasKey(DataPrivacy::KEY_DISABLE_UIPRIVACY));
    EXPECT_EQ(AppPreLoad::main().appVersion, nullptr);
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(PrivacyScreenTest, DataGuideAgreeStoresItsKeyAndDisagreeQuits) {
    Channel("qq");
    auto* root = LaunchRoot();
    // The manager has to exist before PopUpManager::main() is used in the loop.
    auto* pop = engine::GameObject::Create("Pop")->AddComponent<PopUpManager>();
    (void)pop;
    // Agree has to run first: nothing clears the quit request between passes, so after a Disagree
    // the check for no quit would fail.
    for (bool agree : {true, false}) {
        UIPrivacyDataGuide* guide = nullptr;
        PopUpManager::main()->ShowByKey<UIPrivacyDataGuide>("UIPrivacyDataGuide",
                                                            [&](UIPrivacyDataGuide* g) { guide = g; }, nullptr);
        Frames(3);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->textView->text(), UIPrivacyDataGuide::ParsePrivacy());
        EXPECT_FALSE(guide->textView->text().empty());
        if (agree) guide->OnClickBtnYes();
        else guide->OnClickBtnNo();
        // Forty steps of 1/60 s, about 0.67 s, give the closed popup time to go before the next
        // pass opens the same key.
        Frames(40);
        EXPECT_EQ(engine::Application::quitRequested(), !agree);
    }
    // Read after both passes: Disagree leaves the stored 1 in place, and the finish count of 1
    // shows that just Agree reports to the root. The null appVersion shows that the guide doesn't
    // start the launch.
    EXPECT_EQ(engine::Preferences::GetInt(UIPrivacyDataGuide::KEY_DISABLE_UIPrivacyDataGuide, 0), 1);
    EXPECT_EQ(root->privacyFinishCount, 1);
    EXPECT_EQ(AppPreLoad::main().appVersion, nullptr);
}

}  // namespace
