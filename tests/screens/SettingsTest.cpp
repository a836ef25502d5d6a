// The settings list: its rows by channel, review state and build, the
// language picker applying and storing a language across every open text,
// the framework's music and sound switches, the version alert and Back.
#include "ScreensTestSupport.h"
#include "engine/input/Input.h"
#include "engine/uilist/RecyclingTableView.h"
#include "tilegame/meta/VantorSDK.h"
#include "net/AppVersion.h"
#include "screens/settings/SettingViewController.h"
#include "screens/settings/UILanguage.h"
#include "screens/settings/UISettingCellItem.h"
#include "screens/settings/UISettingControllerBase.h"
#include "screens/startup/PrivacyViewController.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIText.h"

using namespace screenstest;

namespace {

// Opens the real settings list through its shared controller, taps rows or switches by calling
// their handlers, and reads the effect from the preferences, the open texts or the screen that
// came up. Which rows exist depends on channel, stored review flag and platform flags, so these
// are set before Open, and a row number means something just for that setup. Tests that leave the
// review flag unset work on the four rows privacy, language, music, sound; those that store it as
// 1 on qq get six, with rating and version in between. Closing takes effect over the following
// frames, so each test steps before it looks again.
class SettingsTest : public ScreensTest {
protected:
    // Clears the two flags that the base TearDown leaves alone; otherwise a host or kuaishou case
    // would change the rows of later tests.
    void TearDown() override {
        VantorSDK::isRun = false;
        Platform2::iskuaishou = false;
        ScreensTest::TearDown();
    }
    // Steps three frames so that the table has its cells before a test asks for a row. Returns
    // null if no view came up.
    UISettingControllerBase* Open() {
        SettingViewController::main().Show(nullptr, nullptr);
        Frames(3);
        return SettingViewController::main().uiSetting.get();
    }
    static void Close() { SettingViewController::main().Close(); }
    // Reads the tags from the list data, not from cells, so rows outside the view are included and
    // the order is checked as well.
    static std::vector<int> Tags(UISettingControllerBase* ui) {
        std::vector<int> tags;
        for (auto& it : ui->listItem) tags.push_back(it.tag);
        return tags;
    }
    // The shown row item of that list position.
    template <class Item = UISettingCellItem>
    static Item* RowItem(UITableViewControllerBase* list, int row) {
        // The row is a position, not a tag: in the usual list position 0 holds tag 7. A row
        // without a cell gives null.
        auto* cell = list->tableView->CellForRow(row);
        return cell ? cell->gameObject()->GetComponentInChildren<Item>() : nullptr;
    }
    // Searches the live scene, so null means that no picker is open.
    static UILanguage* Picker() { return engine::Engine::Get().FindObjectOfType<UILanguage>(); }
};

TEST_F(SettingsTest, RowsFollowChannelReviewStateAndBuild) {
    struct Case {
        const char* channel;
        bool reviewOver, hostRuns, mini, kuaishou, ios;
        std::vector<int> tags;
    };
    // After the channel the flags read: review over, host runs, mini program, kuaishou, iOS. Tags
    // are 7 privacy, 0 rating, 1 version, 2 language, 3 music, 4 sound. On qq the end of review
    // adds 0 and 1; a running host then drops 3 and 4, a mini program drops 0 and 1, and kuaishou
    // drops 7 too. The iOS case in review gains 6 at the end.
    const Case cases[] = {
        {"qq", false, false, false, false, false, {7, 2, 3, 4}},
        {"qq", true, false, false, false, false, {7, 0, 1, 2, 3, 4}},
        {"xiaomi", true, false, false, false, false, {7, 1, 2, 3, 4}},
        {"oppo", true, false, false, false, false, {7, 1, 2, 3, 4}},
        {"game4399", false, false, false, false, false, {7, 1, 2, 3, 4}},  // review never holds there
        {"qq", true, true, false, false, false, {7, 0, 1, 2}},
        {"qq", true, false, true, false, false, {7, 2, 3, 4}},
        {"qq", true, false, true, true, false, {2, 3, 4}},
        {"qq", false, false, false, false, true, {7, 2, 3, 4, 6}},
    };
    MakeRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + (c.reviewOver ? " review over" : " in review"));
        Channel(c.channel);
        // Written in every pass, also as 0, because the store keeps the value of the case before.
        engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, c.reviewOver ? 1 : 0);
        VantorSDK::isRun = c.hostRuns;
        Platform2::isMiniProgram = c.mini;
        Platform2::iskuaishou = c.kuaishou;
        Platform2::isiOS = c.ios;
        UISettingControllerBase* ui = Open();
        ASSERT_NE(ui, nullptr);
        EXPECT_FALSE(Config::main().isHaveRemoveAd());
        EXPECT_EQ(Tags(ui), c.tags);
        // The list has to be gone before the next case, so that Open builds its rows from the new
        // flags.
        Close();
        Frames(1);
    }
}

TEST_F(SettingsTest, RowsShowTheirTitlesTheVersionAndSwitchesOnlyOnMusicAndSound) {
    Channel("qq");
    engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 1);
    MakeRoot();
    UISettingControllerBase* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->tableView->numberOfRows(), 6);
    // The null entry is the version row, whose title holds the running version and is compared
    // after the loop.
    const char* titles[] = {"Privacy Policy", "Rate Us", nullptr, "Language", "Background Music", "Sound Effects"};
    for (int row = 0; row < 6; ++row) {
        UISettingCellItem* item = RowItem(ui, row);
        ASSERT_NE(item, nullptr) << row;
        if (titles[row]) {
            EXPECT_EQ(item->textTitle->text(), titles[row]);
        }
        // Positions 4 and 5 carry tags 3 and 4, music and sound.
        EXPECT_EQ(item->btnSwitch->gameObject()->activeSelf(), row >= 4) << row;
    }
    EXPECT_EQ(RowItem(ui, 2)->textTitle->text(), "Version(" + Common::GetAppVersion() + ")");
}

TEST_F(SettingsTest, SwitchesFlipTheFrameworkKeysNotTheTileGames) {
    MakeRoot();  // first run: music and sound on
    UISettingControllerBase* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Position 2 is music here because the list has four rows; the tag check below catches a shift
    // before a wrong switch is flipped.
    UISettingCellItem* music = RowItem(ui, 2);
    UISettingCellItem* sound = RowItem(ui, 3);
    ASSERT_TRUE(music && sound);
    ASSERT_EQ(music->tagValue, 3);
    EXPECT_TRUE(music->btnSwitch->isSwicthSelect);
    music->CellSwitchDidClick();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Preferences::GetInt("KEY_BACKGROUND_MUSIC", -1), 0);
    EXPECT_FALSE(music->btnSwitch->isSwicthSelect);
    sound->CellSwitchDidClick();
    EXPECT_EQ(engine::Preferences::GetInt("KEY_ENABLE_PLAYSOUND", -1), 0);
    music->CellSwitchDidClick();
    EXPECT_EQ(engine::Preferences::GetInt("KEY_BACKGROUND_MUSIC", -1), 1);
    // These two bare keys belong to the tile game, and the settings list must not create them.
    EXPECT_FALSE(engine::Preferences::HasKey("music"));
    EXPECT_FALSE(engine::Preferences::HasKey("sound"));
    // Saved at once: a reopened store has them.
    engine::Preferences::Open(engine::Preferences::path());
    EXPECT_EQ(engine::Preferences::GetInt("KEY_ENABLE_PLAYSOUND", -1), 0);
}

TEST_F(SettingsTest, PickingALanguageStoresItAndSwitchesEveryOpenText) {
    struct Case {
        int from, pick;
        const char* title;
        const char* languageRow;
    };
    // Covers both directions and the choice of the language already in use, which must leave
    // everything as it was.
    const Case cases[] = {{6, 10, "Settings", "Language"}, {10, 6, "设置", "语言设置"}, {10, 10, "Settings", "Language"}};
    MakeRoot();
    // A screen of the root controller with a keyed text, open under settings.
    UIViewController screen("LanguageWitness");
    AppSceneBase::main()->SetRootViewController(&screen);
    auto* label = engine::GameObject::Create("Label", screen.objController.get());
    label->AddComponent<engine::Text>();
    auto* witness = label->AddComponent<UIText>();
    // Uses the same key as the language row, so one expected string serves for both texts.
    witness->set_keyText("STR_SETTING_LANGUAGE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        Language::main().SetLanguage(c.from, true);
        // Sets the stored value apart from the current language, so each case starts with both at
        // its from value and the check after the pick doesn't see an earlier case.
        engine::Preferences::SetInt("STR_KEY_LANGUAGE", c.from);
        UISettingControllerBase* ui = Open();
        ASSERT_NE(ui, nullptr);
        ui->OnCellItemDidClick(RowItem(ui, 1));  // the language row
        EXPECT_EQ(RowItem(ui, 1)->tagValue, 2);
        Frames(3);
        UILanguage* picker = Picker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->tableList->heightCell, UILanguage::kHeightCell);  // both rows in view
        EXPECT_EQ(picker->tableList->tableView->lastVisibleRow(), 1);
        auto* english = RowItem<UILanguageCellItem>(picker->tableList.get(), 1);
        ASSERT_NE(english, nullptr);
        EXPECT_EQ(english->textTitle->text(), "English");
        EXPECT_EQ(RowItem<UILanguageCellItem>(picker->tableList.get(), 0)->textTitle->text(), "中文");
        // Row 1 is English, number 10, and row 0 is Chinese, number 6.
        picker->OnCellItemDidClick(c.pick == 10 ? english : RowItem<UILanguageCellItem>(picker->tableList.get(), 0));
        Frames(2);
        EXPECT_EQ(engine::Preferences::GetInt("STR_KEY_LANGUAGE", -1), c.pick);
        EXPECT_EQ(Language::main().GetLanguage(), c.pick);
        // The list stayed open under the picker, so its title must change in place. The row is
        // looked up again after the pick instead of using an item fetched before it.
        EXPECT_EQ(ui->textTitle->text(), c.title);
        EXPECT_EQ(RowItem(ui, 1)->textTitle->text(), c.languageRow);
        EXPECT_EQ(witness->text(), c.languageRow);
        Close();
        // Half a second of steps; without it the next case's search could find the old picker.
        Frames(30);  // the picker's popup stack empties
    }
}

TEST_F(SettingsTest, BackClosesThePickerFirstThenTheList) {
    MakeRoot();
    UISettingControllerBase* ui = Open();
    ASSERT_NE(ui, nullptr);
    ui->ShowLanguage(true);
    Frames(3);
    ASSERT_NE(Picker(), nullptr);
    engine::Input::PressBack();
    // The picker needs this time to close, and the list beneath must outlive it: one Back may
    // close just the top screen.
    Frames(30);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_NE(SettingViewController::main().uiSetting.get(), nullptr);
    engine::Input::PressBack();
    Frames(2);
    EXPECT_EQ(SettingViewController::main().uiSetting.get(), nullptr);
    EXPECT_EQ(SettingViewController::main().objController.get(), nullptr);
}

TEST_F(SettingsTest, VersionAlertWithoutUpdateShowsOnlyYesAndYesOpensNothing) {
    Channel("qq");
    // With review over on qq, the version row is at position 2, as in the titles test.
    engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 1);
    MakeRoot();
    std::vector<std::string> opened;
    // Records addresses instead of opening them, so an empty list proves that Yes led nowhere.
    engine::Application::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
    UISettingControllerBase* ui = Open();
    ASSERT_NE(ui, nullptr);
    ui->OnCellItemDidClick(RowItem(ui, 2));
    Frames(2);
    auto& alerts = ViewAlertManager::main();
    ASSERT_NE(alerts.ui.get(), nullptr);
    // The key name tells this alert apart from others shown through the same shared manager.
    EXPECT_EQ(alerts.keyName, "STR_KEYNAME_VIEWALERT_UPDATE_VERSION");
    EXPECT_FALSE(alerts.isShowBtnNo);
    EXPECT_EQ(alerts.ui->textMsg->text, "You already have the latest version.");
    alerts.ui->OnClickBtnYes();
    Frames(2);
    EXPECT_TRUE(opened.empty());
    // The opener refers to the local list, so it is removed before that list goes out of scope.
    engine::Application::SetUrlOpener(nullptr);
}

TEST_F(SettingsTest, PrivacyRowOpensTheConsentTextMarkedAsFromSettings) {
    MakeRoot();
    UISettingControllerBase* ui = Open();
    ASSERT_NE(ui, nullptr);
    ui->OnCellItemDidClick(RowItem(ui, 0));
    Frames(2);
    // SetUp cleared this flag, so the tap on the row must have set it; the consent page hides its
    // No button because of it.
    EXPECT_TRUE(DataPrivacy::main().isShowInSetting);
    EXPECT_NE(PrivacyViewController::main().ui.get(), nullptr);
    // Back goes to the consent page over the list, not to the list.
    engine::Input::PressBack();
    Frames(2);
    EXPECT_NE(SettingViewController::main().uiSetting.get(), nullptr);
    // The controller is shared and outlives the test, so the page still open over the list is
    // closed here.
    PrivacyViewController::main().Close();
}

}  // namespace
