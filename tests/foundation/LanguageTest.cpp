/*
 * Tests the layered text tables read from CSV files, and the manager that loads further tables for
 * places and game items. A Language asks its layers in order, and the first one holding the key
 * decides, even if its text is blank. The chosen language selects the column, and changing it
 * reads the layers again. A missing key gives "0" from Language but "[NoDefine]" and the key from
 * a single layer, so the result shows which level answered. Manager tests work on shared
 * singletons, which the fixture resets around each test.
 */
#include <algorithm>

#include "engine/prefs/Preferences.h"
#include "foundation/Language.h"
#include "foundation/LanguageManager.h"
#include "tests/foundation/FoundationTestSupport.h"

using foundationtest::FoundationTest;

namespace {

// Tests often write just one of these two tables; the layer of the other then holds no texts.
constexpr const char* kAppCsv = "ConfigData/language/language.csv";
constexpr const char* kCommonCsv = "ConfigDataCommon/language/language.csv";

class LanguageTest : public FoundationTest {};

TEST_F(LanguageTest, FirstLayerWithTheKeyDecides) {
    Resource(kAppCsv,
             "KEY,CN,EN\n"
             "BLANK_IN_APP,,\n"
             "SPACE_IN_APP, , \n"
             "OWN,应用,App\n");
    Resource(kCommonCsv,
             "KEY,CN,EN\n"
             "BLANK_IN_APP,公共,Common\n"
             "SPACE_IN_APP,公共,Common\n"
             "OWN,公共,Common\n"
             "COMMON_ONLY,仅公共,Common only\n");
    Language lang;
    // Chinese is the starting language here, so the CN column is read before any call to
    // SetLanguage.
    EXPECT_EQ(lang.GetLanguage(), Chinese);
    EXPECT_EQ(lang.GetString("OWN"), "应用");
    EXPECT_EQ(lang.GetString("COMMON_ONLY"), "仅公共");
    // A blank text in the first layer that has the key gives "0", not a later layer's text.
    EXPECT_EQ(lang.GetString("BLANK_IN_APP"), "0");
    EXPECT_EQ(lang.GetString("SPACE_IN_APP"), "0");
    EXPECT_EQ(lang.GetString("MISSING"), "0");
    // A blank key gives an empty text, which keeps it apart from the "0" of a key that was not
    // found.
    EXPECT_EQ(lang.GetString(""), "");
    EXPECT_EQ(lang.GetString(" "), "");
    EXPECT_TRUE(lang.IsContainsKey("BLANK_IN_APP"));
    EXPECT_FALSE(lang.IsContainsKey("MISSING"));
    EXPECT_FALSE(lang.IsContainsKey(""));
    // The header row is an entry of its own.
    EXPECT_EQ(lang.GetString("KEY"), "CN");
    lang.SetLanguage(English, false);
    EXPECT_EQ(lang.GetString("KEY"), "EN");
    EXPECT_EQ(lang.GetString("OWN"), "App");
    EXPECT_EQ(lang.GetString("COMMON_ONLY"), "Common only");
}

TEST_F(LanguageTest, LanguageNumbersPickTheirColumn) {
    Resource(kCommonCsv, "KEY,CN,EN,FR,GE,IT,JP,KR,RU,SP\nHELLO,你好,Hello,Bonjour,Hallo,Ciao,こんにちは,안녕,Привет,Hola\n");
    Language lang;
    // The three Chinese numbers share the CN column. Languages without a column here, such as
    // Hungarian and Arabic, fall back to English, as do Unknown and -1, while 99 falls back to
    // Chinese.
    const std::pair<int, const char*> cases[] = {
        {Chinese, "你好"},    {ChineseSimplified, "你好"}, {ChineseTraditional, "你好"}, {Unknown, "Hello"},
        {99, "你好"},         {English, "Hello"},          {Hungarian, "Hello"},         {Arabic, "Hello"},
        {French, "Bonjour"},  {German, "Hallo"},           {Italian, "Ciao"},            {Japanese, "こんにちは"},
        {Korean, "안녕"},     {Russian, "Привет"},         {Spanish, "Hola"},            {-1, "Hello"},
    };
    for (auto& [lan, text] : cases) {
        lang.SetLanguage(lan, false);
        EXPECT_EQ(lang.GetString("HELLO"), text) << lan;
        // The number is kept as it was set, even when the texts come from a fallback column.
        EXPECT_EQ(lang.GetLanguage(), lan);
    }
    lang.SetLanguage(ChineseTraditional, false);
    EXPECT_TRUE(lang.IsChinese());
    lang.SetLanguage(English, false);
    EXPECT_TRUE(lang.IsEnglish());
    EXPECT_FALSE(lang.IsChinese());
}

TEST_F(LanguageTest, ColumnMissingFromTheHeaderEmptiesThatLayer) {
    // This header has no EN column. In English the layer must hold nothing, rather than keep its
    // Chinese text, so that "K" is answered by the common table.
    Resource(kAppCsv, "KEY,CN\nK,中\n");
    Resource(kCommonCsv, "KEY,CN,EN\nK,公,Common\n");
    Language lang;
    EXPECT_EQ(lang.GetString("K"), "中");
    lang.SetLanguage(English, false);
    EXPECT_EQ(lang.GetString("K"), "Common");
    EXPECT_TRUE(ErrorContains("no column for language=English code=EN"));
}

TEST_F(LanguageTest, QuotedFieldsCommentsAndLineEndsInTables) {
    // Covers a byte order mark, a comment row before the header, commas and doubled quotes inside
    // quoted fields, and a field that spans two lines. "BROKEN" has a letter after its closing
    // quote, and "SHORT" ends before the EN column.
    Resource(kCommonCsv,
             "\xEF\xBB\xBF# texts of the test\r\n"
             "KEY,CN,EN\r\n"
             "COMMA,\"一，二\",\"one, two\"\r\n"
             "QUOTE,引号,\"say \"\"hi\"\"\"\r\n"
             "# HIDDEN,藏,hidden\r\n"
             "LINES,行,\"first\r\nsecond\"\r\n"
             "BROKEN,坏,\"x\"y\r\n"
             "SHORT,短\r\n"
             "AFTER,后,after\r\n");
    Language lang;
    lang.SetLanguage(English, false);
    EXPECT_EQ(lang.GetString("COMMA"), "one, two");
    EXPECT_EQ(lang.GetString("QUOTE"), "say \"hi\"");
    // The \r\n inside the quoted field is read as a single \n.
    EXPECT_EQ(lang.GetString("LINES"), "first\nsecond");
    // A row starting with # is no entry, neither under its full first cell nor under the bare
    // name.
    EXPECT_EQ(lang.GetString("# HIDDEN"), "0");
    EXPECT_FALSE(lang.IsContainsKey("HIDDEN"));
    EXPECT_FALSE(lang.IsContainsKey("BROKEN"));
    EXPECT_FALSE(lang.IsContainsKey("SHORT"));
    // The bad rows are dropped one by one, and reading carries on to the rows after them.
    EXPECT_EQ(lang.GetString("AFTER"), "after");
    EXPECT_TRUE(ErrorContains("malformed row"));
    EXPECT_TRUE(ErrorContains("row without a EN text, key=SHORT"));
}

TEST_F(LanguageTest, RepeatedKeysKeepTheFirstText) {
    // The later text is dropped and logged, so the order of rows in the file matters.
    Resource(kCommonCsv, "KEY,EN\nK,first\nK,second\n");
    Language lang;
    lang.SetLanguage(English, false);
    EXPECT_EQ(lang.GetString("K"), "first");
    EXPECT_TRUE(ErrorContains("repeated key K"));
}

TEST_F(LanguageTest, OptionalLayersJoinOnlyWhenTheirFilesExist) {
    Language without;
    EXPECT_EQ(without.listItem.size(), 2u);  // app and common, with or without files
    EXPECT_EQ(without.languageAppCommon, nullptr);
    EXPECT_EQ(without.GetString("ANY"), "0");

    // "K" stands in all four tables and is answered by this one, while P, G and C each stand in a
    // single table and show that its layer has joined. The app layer has no file here but still
    // counts toward the five.
    Resource("AppCommon/language/language.csv", "KEY,CN\nK,应用公共\nAC,应用公共\n");
    Asset("GameRes/place/language/language.csv", "KEY,CN\nK,地点\nP,地点\n");
    Asset("GameRes/language/language.csv", "KEY,CN\nK,游戏\nG,游戏\n");
    Resource(kCommonCsv, "KEY,CN\nK,公共\nC,公共\n");
    Language lang;
    ASSERT_EQ(lang.listItem.size(), 5u);
    EXPECT_EQ(lang.countLoad, 5);
    EXPECT_EQ(lang.GetString("K"), "应用公共");
    EXPECT_EQ(lang.GetString("P"), "地点");
    EXPECT_EQ(lang.GetString("G"), "游戏");
    EXPECT_EQ(lang.GetString("C"), "公共");
    // Language::game() reads the game table alone, so "C" from the common table is undefined
    // there.
    EXPECT_EQ(Language::game().GetString("G"), "游戏");
    EXPECT_EQ(Language::game().GetString("C"), "[NoDefine]C");
}

TEST_F(LanguageTest, SetLanguageReReadsEveryLayer) {
    Resource(kAppCsv, "KEY,CN,EN\nA,甲,a\n");
    Asset("GameRes/language/language.csv", "KEY,CN,EN\nG,游戏,game\n");
    Resource(kCommonCsv, "KEY,CN,EN\nC,公,common\n");
    Language lang;
    lang.SetLanguage(English, false);
    // One key per table, joined into one text: a layer left in the old language would show up as a
    // Chinese part.
    EXPECT_EQ(lang.GetString("A") + lang.GetString("G") + lang.GetString("C"), "agamecommon");
    // The list holds the layers by a more general type, so the cast is needed to ask each one for
    // its language.
    for (auto& layer : lang.listItem) EXPECT_EQ(static_cast<LanguageInternal&>(*layer).GetLanguage(), English);
    lang.SetLanguage(Chinese, true);
    EXPECT_EQ(lang.GetString("A") + lang.GetString("G") + lang.GetString("C"), "甲游戏公");
}

TEST_F(LanguageTest, ReplaceAndAppName) {
    Resource(kAppCsv, "KEY,CN,EN\nAPP_NAME,名字,Name\nTPL,第xxx关，共xxx关,Level xxx\n");
    Language lang;
    // Each occurrence of the placeholder is replaced, here two. An empty placeholder, as in the
    // next check, leaves the text as it is.
    EXPECT_EQ(lang.GetReplaceString("TPL", "xxx", "3"), "第3关，共3关");
    EXPECT_EQ(lang.GetReplaceString("TPL", "", "3"), "第xxx关，共xxx关");
    EXPECT_EQ(lang.GetAppName(), "名字");

    // Overwrites the same table. A new Language is built to read it, and the app name with the
    // channel suffix then wins over the plain APP_NAME.
    Resource(kAppCsv, "KEY,CN,EN\nAPP_NAME,名字,Name\nAPP_NAME_xiaomi,小米名字,Xiaomi name\n");
    Language withChannel;
    EXPECT_EQ(withChannel.GetAppName(), "小米名字");
}

TEST_F(LanguageTest, LayerLookupsOnTheirOwn) {
    Resource(kAppCsv, "KEY,CN,EN\nK,中,en\n");
    Language lang;
    EXPECT_EQ(lang.languageApp->GetString("K"), "中");
    // A single layer answers with the marker and the key, both when the key is missing and when
    // the layer has no file at all.
    EXPECT_EQ(lang.languageApp->GetString("NONE"), "[NoDefine]NONE");
    EXPECT_EQ(lang.languageCommon->GetString("K"), "[NoDefine]K");  // no file
    EXPECT_TRUE(lang.languageApp->IsChinese());
    EXPECT_EQ(lang.languageCommon->ltLocalization, nullptr);
}

class LanguageManagerTest : public FoundationTest {
protected:
    // Adds a place to the shared list; its position there is the index UpdateLanguage takes.
    // languageFile is a bare name: "fruit" stands for GameRes/language/fruit.csv.
    void AddPlace(const std::string& id, const std::string& languageFile) {
        auto info = std::make_shared<ItemInfo>();
        info->id = id;
        info->language = languageFile;
        GameLevelParse::main().listPlace().push_back(info);
    }
};

TEST_F(LanguageManagerTest, PlaceAndGameItemTexts) {
    Asset("GameRes/language/fruit.csv", "KEY,CN,EN\napple,苹果,Apple\nKEY_ID,无,None\n");
    Asset("GameRes/language/animal.csv", "KEY,CN,EN\ncat,猫,Cat\n");
    Asset("GameRes/place/language/language.csv", "KEY,CN,EN\nSTR_PLACE_fruit,水果,Fruit\n");
    AddPlace("fruit", "fruit");
    AddPlace("animal", "animal");
    auto& mgr = LanguageManager::main();

    ItemInfo apple, blank, fruit, cat;
    apple.id = "apple";
    fruit.id = "fruit";
    cat.id = "cat";
    mgr.UpdateLanguage(0);
    EXPECT_EQ(mgr.LanguageOfGameItem(apple), "苹果");
    // An item without an id is looked up under KEY_ID, which this table defines.
    EXPECT_EQ(mgr.LanguageOfGameItem(blank), "无");
    mgr.UpdateLanguage(1);
    EXPECT_EQ(mgr.LanguageOfGameItem(cat), "猫");
    // Loading the second place replaced the first table, so "apple" is no longer known.
    EXPECT_EQ(mgr.LanguageOfGameItem(apple), "[NoDefine]apple");

    EXPECT_EQ(LanguageManager::LanguageKeyOfPlaceItem(fruit), "STR_PLACE_fruit");
    EXPECT_EQ(mgr.LanguageOfPlaceItem(fruit), "[NoDefine]STR_PLACE_fruit");  // no table yet
    mgr.UpdateLanguagePlace();
    EXPECT_EQ(mgr.LanguageOfPlaceItem(fruit), "水果");
    // The place table takes its language from Language::main(), and it is loaded again below after
    // the change.
    Language::main().SetLanguage(English, false);
    mgr.UpdateLanguagePlace();
    EXPECT_EQ(mgr.LanguageOfPlaceItem(fruit), "Fruit");
}

TEST_F(LanguageManagerTest, BadPlacesLoadNothing) {
    // A valid table that no place refers to. "apple" staying undefined at the end shows that
    // nothing was loaded by mistake.
    Asset("GameRes/language/fruit.csv", "KEY,CN\napple,苹果\n");
    AddPlace("up", "../../secret");
    AddPlace("abs", "/etc/passwd");
    AddPlace("back", "a\\b");
    AddPlace("gone", "missing");
    auto& mgr = LanguageManager::main();
    // Only four places exist, so index 7 is reported and no table is touched.
    mgr.UpdateLanguage(7);
    EXPECT_TRUE(ErrorContains("no place at index=7"));
    // The names at 0 to 2 climb upward, start at the root or hold a backslash, and are refused
    // before a file is looked for.
    for (int i = 0; i < 3; ++i) mgr.UpdateLanguage(i);
    EXPECT_EQ(mgr.languageGame, nullptr);
    EXPECT_TRUE(ErrorContains("refused language file name=../../secret"));
    // This name is acceptable but has no file, which gives a different message from a refusal.
    mgr.UpdateLanguage(3);
    EXPECT_TRUE(ErrorContains("missing file=GameRes/language/missing.csv"));
    ItemInfo apple;
    apple.id = "apple";
    EXPECT_EQ(mgr.LanguageOfGameItem(apple), "[NoDefine]apple");
    mgr.UpdateLanguagePlace();  // no place table packaged
    EXPECT_EQ(mgr.languagePlace, nullptr);
}

TEST_F(LanguageManagerTest, GameStatusTexts) {
    // Keeps the stored values inside the test's own folder. Close at the end comes before the
    // fixture deletes that folder.
    engine::Preferences::Open((root / "prefs.json").string());
    Resource(kCommonCsv,
             "KEY,CN\nSTR_GAME_STATUS_UN_START,未开始\nSTR_GAME_STATUS_PLAY,进行中\nSTR_GAME_STATUS_FINISH,已完成\n");
    ItemInfo item;
    item.id = "7";
    const std::pair<int, const char*> cases[] = {{0, "未开始"}, {1, "进行中"}, {2, "已完成"}, {3, ""}, {-1, ""}};
    for (auto& [status, text] : cases) {
        // The stored key is a fixed prefix followed by the item's id, here "7". Values outside 0
        // to 2 give an empty text and not "0".
        engine::Preferences::SetInt("KEY_GAME_STATUS_ITEM_7", status);
        EXPECT_EQ(LanguageManager::main().StringOfGameStatusItem(item), text) << status;
    }
    engine::Preferences::Close();
}

// The tables packaged with the game read without errors and hold the texts
// the framework asks for.
TEST(PackagedLanguageTables, FrameworkTextsInChineseAndEnglish) {
    std::vector<std::string> errors;
    // This test has no fixture, so it captures errors itself and resets the singletons by hand.
    // The sink refers to the local vector and is removed on the last line.
    engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    foundationtest::ResetSingletons();
    engine::Resources::SetRoot("");
    Language lang;
    EXPECT_EQ(lang.GetString("STR_SETTING"), "设置");
    EXPECT_EQ(lang.GetAppName(), "方块消消乐");
    lang.SetLanguage(English, false);
    EXPECT_EQ(lang.GetString("STR_SETTING"), "Settings");
    EXPECT_EQ(lang.GetString("STR_UIVIEWALERT_MSG_USERCOMMENT"),
              "If you like it, please take a moment to rate it. Thank you!");
    // Runs over the language numbers from 0 to Unknown, so a language without a column of its own
    // must still reach a column that has these texts.
    for (int lan = 0; lan <= Unknown; ++lan) {
        lang.SetLanguage(lan, false);
        EXPECT_NE(lang.GetString("STR_UIVIEWALERT_YES"), "0") << lan;
        EXPECT_NE(lang.GetString("APP_NAME"), "0") << lan;
    }
    ImageRes images;
    ConfigPrefab prefabs;
    ColorConfig colours;
    EXPECT_EQ(images.countLoad, 4);
    for (auto& layer : images.listItem) EXPECT_TRUE(layer->HasRoot()) << layer->fileJson;
    for (auto& layer : prefabs.listItem) EXPECT_TRUE(layer->HasRoot()) << layer->fileJson;
    // errors.front() is evaluated only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::Log::SetSink(nullptr);
}

}  // namespace

// With neither always-present table readable the game has no texts at all:
// that is said once, with the files tried; one table is enough to be quiet.
TEST_F(LanguageTest, NoReadableTableIsReported) {
    // Counts the matching lines instead of only looking for one, so a report given once per layer
    // would be noticed.
    auto reported = [this] {
        return std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
            return e.find("no language table could be read") != std::string::npos;
        });
    };
    { Language none; }
    EXPECT_EQ(reported(), 1);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("ConfigDataCommon/language/language.csv") != std::string::npos;
    }));
    // Drops the first report so that the next count covers only the second Language, which has the
    // common table but still no app table.
    errors.clear();
    Resource(kCommonCsv, "KEY,CN\nK,公共\n");
    { Language one; }
    EXPECT_EQ(reported(), 0);
}
