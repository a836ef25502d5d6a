/*
 * Tests the tables that turn keys into image paths, prefab paths, audio paths and colours,
 * together with the text parsers they lean on. The path tables ask their layers in turn and take
 * the first path that is not blank, with the cloud layer last. Cloud entries that point outside
 * the cloud folder are logged and count as absent. Tests write the layer files first and then
 * construct a local table, because the layers are loaded during construction.
 */
#include "foundation/ColorConfig.h"
#include "foundation/Common.h"
#include "foundation/ConfigAudio.h"
#include "foundation/ConfigPrefab.h"
#include "foundation/ImageRes.h"
#include "foundation/ResManager.h"
#include "tests/foundation/FoundationTestSupport.h"

using engine::Color;
using foundationtest::FoundationTest;

namespace {

// The four packaged image layers. They are counted in countLoad even when a file is missing or
// unusable, so it is 4 without a cloud table and 5 with one.
constexpr const char* kApp = "ConfigData/Image/ImageResApp.json";
constexpr const char* kAppCommon = "ConfigData/Image/ImageResAppCommon.json";
constexpr const char* kCommon = "ConfigDataCommon/Image/ImageRes.json";
constexpr const char* kDefault = "UI/ImageResDefault.json";

class ImageResTest : public FoundationTest {
protected:
    // Points the cloud folder at the test's own folder and writes its table.
    void CloudTable(const std::string& json) {
        // Has to be set before the table is constructed, since the cloud layer joins only if its
        // file is found then. The fixture's reset clears it again.
        CloudRes::main().rootPathForced = (root / "cloud").string();
        WriteFile(root / "cloud/ImageResCloudRes.json", json);
    }
};

TEST_F(ImageResTest, FirstNonBlankPathWins) {
    // "btn" is empty here and falls through to the app-common layer. "space" holds a single space,
    // which also counts as blank, and falls through to the default layer. "own" has a real path
    // and stops here.
    Resource(kApp, R"({"btn": {"path": ""}, "space": {"path": " "}, "own": {"path": "App/UI/own.png"}})");
    Resource(kAppCommon, R"({"btn": {"path": "AppCommon/UI/btn.png"}, "own": {"path": "AppCommon/UI/own.png"}})");
    Resource(kDefault, R"({"space": {"path": "UI/space.png"}})");
    ImageRes table;
    EXPECT_EQ(table.GetImage("btn"), "AppCommon/UI/btn.png");
    EXPECT_EQ(table.GetImage("space"), "UI/space.png");
    EXPECT_EQ(table.GetImage("own"), "App/UI/own.png");
    EXPECT_EQ(table.GetImage("nowhere"), "");
    EXPECT_EQ(table.GetImage(""), "");
    EXPECT_EQ(table.GetImage(" "), "");
    EXPECT_TRUE(table.IsContainsKey("space"));
    EXPECT_FALSE(table.IsContainsKey(""));
    // No common file was written, yet its layer is counted; the cloud layer, in contrast, stays a
    // null pointer without a file.
    EXPECT_EQ(table.countLoad, 4);
    EXPECT_EQ(table.imageResCloudRes, nullptr);
}

TEST_F(ImageResTest, CloudEntriesLiveUnderTheCloudFolder) {
    Resource(kApp, R"({"both": {"path": "App/UI/both.png"}})");
    // Three entries would leave the cloud folder or use a backslash. The doubled backslash in
    // "back" is JSON escaping and stands for one.
    CloudTable(R"({"only": {"path": "image/x.png"}, "both": {"path": "image/both.png"},
                   "up": {"path": "../../etc/x.png"}, "abs": {"path": "/etc/x.png"},
                   "back": {"path": "image\\x.png"}, "blank": {"path": ""}})");
    ImageRes table;
    ASSERT_NE(table.imageResCloudRes, nullptr);
    EXPECT_EQ(table.countLoad, 5);
    EXPECT_EQ(table.GetImage("only"), ResManager::dirCloudRes() + "/image/x.png");
    EXPECT_EQ(table.GetImage("both"), "App/UI/both.png");  // the cloud layer is last
    // Unsafe entries from downloaded data count as absent.
    for (const char* key : {"up", "abs", "back"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(table.GetImage(key), "");
    }
    // A refusal is logged with its key, while a blank or missing key simply gives an empty path.
    EXPECT_TRUE(ErrorContains("refused cloud path key=up"));
    // A key the cloud table lacks (or has blank) gives nothing, not the bare folder.
    EXPECT_EQ(table.GetImage("blank"), "");
    EXPECT_EQ(table.GetImage("nowhere"), "");
}

TEST_F(ImageResTest, BordersFollowTheAppLayerThenFirstNonZero) {
    // Four zeros count as no border, so "zeroInApp" moves on to the common layer and gets 1,2,3,4.
    // "noBoardInApp" has none here and a blank one in the common layer, so it reaches 9,9,9,9 in
    // the default layer.
    Resource(kApp, R"({"appWins": {"path": "a", "board": "5,6,7,8"},
                       "zeroInApp": {"path": "a", "board": "0,0,0,0"},
                       "noBoardInApp": {"path": "a"}})");
    Resource(kAppCommon, R"({"onlyCommonApp": {"board": "2,2,2,2"}})");
    Resource(kCommon, R"({"appWins": {"board": "1,1,1,1"}, "zeroInApp": {"board": "1,2,3,4"},
                          "noBoardInApp": {"board": ""}, "short": {"board": "1,x,3"}})");
    Resource(kDefault, R"({"noBoardInApp": {"board": "9,9,9,9"}, "onlyCommonApp": {"board": "7,7,7,7"}})");
    ImageRes table;
    EXPECT_EQ(table.GetImageBoard("appWins"), (Vector4{5, 6, 7, 8}));
    EXPECT_EQ(table.GetImageBoard("zeroInApp"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(table.GetImageBoard("noBoardInApp"), (Vector4{9, 9, 9, 9}));
    EXPECT_EQ(table.GetImageBoard("onlyCommonApp"), (Vector4{2, 2, 2, 2}));
    // The border text is "1,x,3": the unreadable second part and the missing fourth part both
    // become 0.
    EXPECT_EQ(table.GetImageBoard("short"), (Vector4{1, 0, 3, 0}));
    // An unknown key gives the zero vector, so a caller who must know whether a border exists asks
    // IsHasBoard.
    EXPECT_EQ(table.GetImageBoard("nowhere"), Vector4{});

    EXPECT_EQ(table.GetImageBoardString("noBoardInApp"), "9,9,9,9");
    EXPECT_EQ(table.GetImageBoardString("nowhere"), "");
    EXPECT_TRUE(table.IsHasBoard("noBoardInApp"));
    EXPECT_FALSE(table.IsHasBoard("nowhere"));
    EXPECT_FALSE(table.IsHasBoard(""));
}

TEST_F(ImageResTest, SetImageBoardFillsOnlyEntriesWithoutOne) {
    Resource(kApp, R"({"k": {"path": "a"}})");
    Resource(kCommon, R"({"k": {"path": "b", "board": "1,1,1,1"}})");
    ImageRes table;
    // Parts are cut toward zero when stored as text: 24.9 becomes 24 and -3.5 becomes -3, not -4.
    table.SetImageBoard("k", Vector4{24.9f, 24, 24, -3.5f});
    table.SetImageBoard("absent", Vector4{1, 1, 1, 1});
    EXPECT_EQ(table.imageResApp->GetImageBoardString("k"), "24,24,24,-3");
    // The common layer already had a border, and it is kept. The "absent" key below is not created
    // either, because only existing entries are filled.
    EXPECT_EQ(table.imageResCommon->GetImageBoardString("k"), "1,1,1,1");
    EXPECT_FALSE(table.imageResApp->IsHasKey("absent"));
}

TEST_F(ImageResTest, FindKeyByPathTakesTheFirstKeyInFileOrder) {
    // Both keys share a path. "zeta" is written first and must win, although sorted keys would put
    // "alpha" first. "odd" is a bare text without a path member, so the search passes over it.
    Resource(kApp, R"({"zeta": {"path": "UI/p.png"}, "alpha": {"path": "UI/p.png"}, "odd": "UI/q.png"})");
    ImageRes table;
    EXPECT_EQ(table.imageResApp->FindKeyByPath("UI/p.png"), "zeta");
    EXPECT_EQ(table.imageResApp->FindKeyByPath("UI/q.png"), "");
    EXPECT_EQ(table.imageResDefault->FindKeyByPath("UI/p.png"), "");  // no root
}

TEST_F(ImageResTest, UnusableLayerFilesAreLoggedAndSkipped) {
    // Cut off in the middle, so it does not parse. The app-common file below parses but is an
    // array; both layers end up without a root and are still counted.
    Resource(kApp, R"({"k": {"path": )");
    Resource(kAppCommon, R"(["not", "an", "object"])");
    // Entries of the wrong type spoil only themselves: "k" in the same file is still found.
    Resource(kCommon, R"({"k": {"path": "C/k.png"}, "wrongType": "C/w.png", "nullEntry": null})");
    ImageRes table;
    EXPECT_EQ(table.countLoad, 4);
    EXPECT_FALSE(table.imageResApp->HasRoot());
    EXPECT_FALSE(table.imageResAppCommon->HasRoot());
    EXPECT_TRUE(ErrorContains("malformed JSON in ConfigData/Image/ImageResApp.json"));
    EXPECT_TRUE(ErrorContains("not a JSON object"));
    EXPECT_EQ(table.GetImage("k"), "C/k.png");
    EXPECT_EQ(table.GetImage("wrongType"), "");
    EXPECT_EQ(table.GetImage("nullEntry"), "");
    EXPECT_EQ(table.GetImageBoard("wrongType"), Vector4{});
}

class ConfigPrefabTest : public FoundationTest {};

TEST_F(ConfigPrefabTest, FirstNonBlankPathOfTheLayers) {
    // Prefab tables map a key straight to a path text, without the object that image entries use.
    // "UIHome" is blank here and comes from the second file.
    Resource("ConfigData/Prefab/ConfigPrefabApp.json", R"({"UIHome": "", "UIApp": "App/Prefab/UIApp.prefab"})");
    Resource("Prefab/ConfigPrefab.json", R"({"UIHome": "Prefab/Home/UIHome.prefab", "UIApp": "Prefab/UIApp.prefab"})");
    ConfigPrefab table;
    EXPECT_EQ(table.countLoad, 3);
    EXPECT_EQ(table.GetPrefab("UIHome"), "Prefab/Home/UIHome.prefab");
    EXPECT_EQ(table.GetPrefab("UIApp"), "App/Prefab/UIApp.prefab");
    EXPECT_EQ(table.GetPrefab("Unknown"), "");
    EXPECT_EQ(table.GetPrefab(""), "");
    // Neither the layer without a file nor the unknown key counts as an error.
    EXPECT_TRUE(errors.empty());
}

class ConfigAudioTest : public FoundationTest {};

TEST_F(ConfigAudioTest, LayersOnlyForFilesThatExist) {
    // Built before any file exists. Audio layers join only with a file, so the list is empty here,
    // unlike the image table with its four fixed layers.
    ConfigAudio none;
    EXPECT_TRUE(none.listItem.empty());
    EXPECT_EQ(none.GetAudio("Btn"), "");

    Resource("ConfigData/Audio/ConfigAudioApp.json", R"({"Btn": "App/Audio/Btn.mp3", "Bg": ""})");
    CloudRes::main().rootPathForced = (root / "cloud").string();
    // "Btn" is hidden by the app layer and "Bg" fills the blank left there. "Bad" climbs out of
    // the cloud folder and is refused.
    WriteFile(root / "cloud/AudioCloudRes.json", R"({"Bg": "audio/bg.ogg", "Bad": "../x.ogg", "Btn": "c.mp3"})");
    ConfigAudio table;
    EXPECT_EQ(table.listItem.size(), 2u);
    EXPECT_EQ(table.configAudioAppCommon, nullptr);
    EXPECT_EQ(table.GetAudio("Btn"), "App/Audio/Btn.mp3");
    EXPECT_EQ(table.GetAudio("Bg"), ResManager::dirCloudRes() + "/audio/bg.ogg");
    EXPECT_EQ(table.GetAudio("Bad"), "");
    EXPECT_EQ(table.GetAudio("Nothing"), "");
    EXPECT_EQ(table.GetAudio(""), "");
    EXPECT_TRUE(ErrorContains("refused cloud path key=Bad"));
}

class ColorConfigTest : public FoundationTest {};

TEST_F(ColorConfigTest, ColourTextsByKey) {
    // Missing colour parts count as 0 and a missing alpha as opaque, so "255" is pure red. Values
    // are clamped to 0 to 255: "300,-5,0" becomes 255,0,0. Unreadable parts become 0, so "junk" is
    // black.
    Resource("ConfigData/Color/Color.json", R"({"red": "255,0,0", "half": "255,0,0,128", "short": "255",
        "two": "255,128", "junk": "a,b,c", "spaces": " 0, 255 ,0", "clamp": "300,-5,0", "blank": "",
        "number": 5})");
    ColorConfig table;
    const std::pair<const char*, Color> cases[] = {
        {"red", Color::Bytes(255, 0, 0)},      {"half", Color::Bytes(255, 0, 0, 128)},
        {"short", Color::Bytes(255, 0, 0)},    {"two", Color::Bytes(255, 128, 0)},
        {"junk", Color::Bytes(0, 0, 0)},       {"spaces", Color::Bytes(0, 255, 0)},
        {"clamp", Color::Bytes(255, 0, 0)},    {"blank", Color::Black()},
    };
    for (auto& [key, colour] : cases) EXPECT_EQ(table.GetColor(key), colour) << key;
    EXPECT_EQ(table.GetColor("missing"), Color::Black());
    EXPECT_EQ(table.GetColor("missing", Color::White()), Color::White());
    // A number is not accepted as a colour text: the caller's default comes back and the key is
    // logged as an error. A missing key only leaves a debug line.
    EXPECT_EQ(table.GetColor("number", Color::White()), Color::White());
    EXPECT_TRUE(ErrorContains("not a colour text key=number"));
    EXPECT_TRUE(DebugContains("ColorConfig ContainsKey no key =missing"));
}

TEST_F(ColorConfigTest, MissingFileGivesDefaults) {
    ColorConfig table;
    EXPECT_EQ(table.GetColor("red", Color::White()), Color::White());
}

TEST(CommonText, BlankStringIsEmptyOrOneSpace) {
    EXPECT_TRUE(Common::BlankString(""));
    EXPECT_TRUE(Common::BlankString(" "));
    // The cast selects the overload for C strings, where null counts as blank.
    EXPECT_TRUE(Common::BlankString(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(Common::BlankString("  "));
    EXPECT_FALSE(Common::BlankString("\t"));
    EXPECT_FALSE(Common::BlankString("a"));
}

TEST(CommonText, String2IntParsesOrGivesZero) {
    // The whole text must be an integer, apart from spaces around it. "1.5" therefore gives 0 and
    // not 1, and 99999999999 gives 0 because it does not fit an int.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {" -3 ", -3}, {"+4", 4}, {"1.5", 0},
                                                 {"x", 0},   {"", 0},      {"99999999999", 0}};
    for (auto& [text, value] : cases) EXPECT_EQ(Common::String2Int(text), value) << text;
}

TEST(CommonText, RGBString2ColorAOfBlankIsOpaqueBlack) {
    EXPECT_EQ(Common::RGBString2ColorA(""), Color::Black());
    EXPECT_EQ(Common::RGBString2ColorA(" "), Color::Black());
    // The fourth part, 7, is ignored here; RGBString2ColorA is the variant that reads alpha.
    EXPECT_EQ(Common::RGBString2Color("0,0,255,7"), Color::Bytes(0, 0, 255));
}

}  // namespace
