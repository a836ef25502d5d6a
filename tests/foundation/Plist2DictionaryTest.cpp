/*
 * Feeds property-list XML to Plist2Dictionary, as text and as packaged files, then reads the
 * result from its public dicRoot. The parsed tree is walked through the kind, text, list and dict
 * of each PlistValue. A successful load puts its entries in dicRoot, and XML that cannot be
 * accepted has to leave the map empty, whatever it held before.
 */
#include "foundation/Plist2Dictionary.h"
#include "tests/foundation/FoundationTestSupport.h"

using foundationtest::FoundationTest;

namespace {

class Plist2DictionaryTest : public FoundationTest {};

TEST_F(Plist2DictionaryTest, ReadsDictsArraysAndTexts) {
    Plist2Dictionary plist;
    ASSERT_TRUE(plist.LoadXmlData(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Vendor//DTD PLIST 1.0//EN" "http://example.com/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <string>orphan</string>
  <key>name</key><string>Tom &amp; &#x4E2D;&#25991; <![CDATA[<raw>]]></string>
  <!-- a comment -->
  <key>count</key><integer>12</integer>
  <key>flag</key><true/>
  <key>list</key>
  <array><string>a</string><integer>2</integer><real>1.5</real><array><string>n</string></array>
         <dict><key>k</key><string>v</string></dict></array>
  <key>sub</key><dict><key>x</key><string>y</string></dict>
  <key>twice</key><string>first</string><string>second</string>
  <key>space</key><string> </string>
</dict>
</plist>)"));
    auto& d = plist.dicRoot;
    // A value that comes before its dictionary's first key is filed under the literal name "key".
    EXPECT_EQ(d.at("key").text, "orphan");
    // The two numeric references are hexadecimal 4E2D and decimal 25991, one character each. The
    // CDATA text is appended to the same string with its angle brackets intact.
    EXPECT_EQ(d.at("name").text, "Tom & 中文 <raw>");
    EXPECT_EQ(d.at("count").text, "12");
    EXPECT_EQ(d.count("flag"), 0u);
    const auto& list = d.at("list");
    ASSERT_EQ(list.kind, PlistValue::Kind::List);
    ASSERT_EQ(list.list.size(), 4u);  // the real is skipped
    EXPECT_EQ(list.list[1].text, "2");
    // Skipping the real shifts what follows: the nested array is the fourth child but sits at
    // index 2.
    EXPECT_EQ(list.list[2].list.at(0).text, "n");
    EXPECT_EQ(list.list[3].dict.at("k").text, "v");
    EXPECT_EQ(d.at("sub").dict.at("x").text, "y");
    // When two values follow one key, the later one wins.
    EXPECT_EQ(d.at("twice").text, "second");
    EXPECT_EQ(d.at("space").text, " ");
}

TEST_F(Plist2DictionaryTest, BrokenXmlIsLoggedAndLeavesNothing) {
    // The fourth case is well-formed XML, but it still fails because the root value has to be a
    // dictionary.
    const char* cases[] = {
        "<plist><dict><key>a</key><string>b</dict></plist>",
        "<plist><dict>",
        "no xml at all",
        "<plist><array/></plist>",
        "",
    };
    for (const char* xml : cases) {
        Plist2Dictionary plist;
        // The planted entry shows that a failed load clears old content, which an initially empty
        // map could not prove.
        plist.dicRoot["stale"] = PlistValue{};
        EXPECT_FALSE(plist.LoadXmlData(xml)) << xml;
        EXPECT_TRUE(plist.dicRoot.empty()) << xml;
    }
    // The tags are never closed, so this input would fail anyway. The logged message is checked to
    // show that the depth limit stopped it.
    std::string deep = "<plist>";
    for (int i = 0; i < 100000; ++i) deep += "<dict>";
    Plist2Dictionary plist;
    EXPECT_FALSE(plist.LoadXmlData(deep));
    EXPECT_TRUE(ErrorContains("nested too deep"));
}

TEST_F(Plist2DictionaryTest, LoadsPackagedFiles) {
    // Both copies have the same path but different values, so the text read back tells which one
    // was used.
    Resource("Plist/info.plist", "<plist><dict><key>a</key><string>r</string></dict></plist>");
    Asset("Plist/info.plist", "<plist><dict><key>a</key><string>s</string></dict></plist>");
    Plist2Dictionary plist;
    ASSERT_TRUE(plist.LoadFile("Plist/info"));
    EXPECT_EQ(plist.dicRoot.at("a").text, "r");
    std::filesystem::remove(root / "Resources/Plist/info.plist");
    // With its file deleted, the resource must also leave the cache, or "r" could still be served
    // from memory.
    engine::Resources::ClearCache();
    ASSERT_TRUE(plist.LoadFileAsset("Plist/info.plist"));
    EXPECT_EQ(plist.dicRoot.at("a").text, "s");
    EXPECT_FALSE(plist.LoadFile("Plist/missing"));
}

}  // namespace
