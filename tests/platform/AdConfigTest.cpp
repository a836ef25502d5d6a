// The ad configuration: which networks reach the Java ad layer and in which
// order, default sources per kind, the fallback positions and the file names.
#include "foundation/FoundationTestSupport.h"
#include "platform/ads/AdConfig.h"

namespace {

using foundationtest::FoundationTest;
using Vantor::AdKit::AdConfig::AdConfig;

const char* const kCommonDir = "ConfigDataCommon/adconfig/cn/";

// The helpers write the files before AdConfig::main() is first used, because that first call reads
// them and makes the start-up calls to Java.
class AdConfigTest : public FoundationTest {
protected:
    engine::DesktopJavaHost& host() { return *engine::DesktopJavaHost::Current(); }
    // Config is reset after the write, so the next Config::main() reads the new channel and does
    // not keep the one loaded earlier in the same test.
    void Channel(const std::string& c) {
        host().SetAsset("GameData/common/channel.json", "{\"channel_android\":\"" + c + "\"}");
        Config::ResetMain();
    }
    // The text is spliced in as it stands, so it must be a complete JSON array. The banner list
    // has exactly one entry, which the last check of the fallback test relies on.
    void Priority(const std::string& video) {
        Resource(std::string(kCommonDir) + "ad_config_priority_android.json",
                 "{\"priority_banner\":[{\"source\":\"gdt\"}],\"priority_insert\":[],\"priority_splash\":[],"
                 "\"priority_splash_insert\":[],\"priority_native\":[],\"priority_video\":" + video + "}");
    }
};

TEST_F(AdConfigTest, EveryNetworkReachesTheJavaLayerPerKindWithTheAppFileFirst) {
    // gdt stands twice here and once more in the common file. The first entry wins, so appid A1 is
    // sent and neither LATER nor C1 shows up in the calls.
    Asset("GameData/adconfig/ad_config_android.json",
          R"({"platform":[{"source":"gdt","appid":"A1","key_banner":"b1","key_insert":"i1","key_video":"v1"},
                          {"source":"gdt","appid":"LATER","key_banner":"x","key_insert":"x"}]})");
    Resource(std::string(kCommonDir) + "ad_config_common_android.json",
             R"({"ad_source":{"source_splash":"s","source_splash_insert":"si","source_insert":"i","source_banner":"b"},
                 "platform":[{"source":"gdt","appid":"C1","key_banner":"cb","key_insert":"ci"},
                             {"source":"mobvista","appid":"M1","appkey":"MK","key_banner":"mb","key_insert":"mi",
                              "key_splash":"ms","key_splash_insert":"msi","key_native":"mn","key_video":"mv",
                              "key_insert_video":"miv"}]})");
    Priority("[]");
    AdConfig::main();
    using V = std::vector<std::string>;
    std::vector<V> want;
    // The kinds go out in the order 1, 2, 3, 0, 4, 5, 6. A key the entry lacks is sent as "0": gdt
    // has keys for 1, 2 and 5, so the other four rows carry "0", as does its absent appkey.
    for (V kind : {V{"1", "b1"}, V{"2", "i1"}, V{"3", "0"}, V{"0", "0"}, V{"4", "0"}, V{"5", "v1"}, V{"6", "0"}})
        want.push_back({"InitPlatform", "gdt", kind[0], "A1", "0", kind[1]});
    for (V kind : {V{"1", "mb"}, V{"2", "mi"}, V{"3", "msi"}, V{"0", "ms"}, V{"4", "mn"}, V{"5", "mv"},
                   V{"6", "miv"}})
        want.push_back({"InitPlatform", "mobvista", kind[0], "M1", "MK", kind[1]});
    want.push_back({"SetNoAdDay", std::to_string(Config::main().NO_AD_DAY())});
    want.push_back({"SetEnableAdSplash", "true"});
    std::vector<V> got;
    // Whole rows are compared in sequence, so an extra, missing or swapped call fails the test as
    // surely as a wrong argument.
    for (auto& c : host().calls())
        if (c.className == "com.vantor.common.CommonAd") {
            V row{c.method};
            row.insert(row.end(), c.args.begin(), c.args.end());
            got.push_back(row);
        }
    EXPECT_EQ(got, want);
    // Zero means that no Java handle taken during start-up is still held.
    EXPECT_EQ(host().openHandles(), 0);

    AdConfig& ad = AdConfig::main();
    EXPECT_EQ(ad.GetAppId("gdt"), "A1");
    // An unknown source and a kind outside the table both answer "0", the same text as a missing
    // key.
    EXPECT_EQ(ad.GetAppId("vungle"), "0");
    EXPECT_EQ(ad.GetAdKey("mobvista", 5), "mv");
    EXPECT_EQ(ad.GetAdKey("mobvista", 7), "0");
    EXPECT_EQ(ad.GetAdKey("vungle", 1), "0");
    // The common file sets the four required defaults; the optional two keep theirs.
    const std::pair<int, const char*> sources[] = {{0, "s"}, {1, "b"}, {2, "i"}, {3, "si"},
                                                   {4, "gdt"}, {5, "orvane"}, {6, "b"}};
    // Types 4 and 5 are absent from ad_source and keep gdt and orvane. Type 6 has no field there
    // either and answers with the banner's source, "b".
    for (auto& [type, src] : sources) EXPECT_EQ(ad.GetAdSource(type), src) << type;
    // The same AdConfig object now answers differently, so the channel is looked up at the time of
    // the question and overrides the loaded sources for all seven types.
    Channel("inmobi");
    for (auto& [type, src] : sources) EXPECT_EQ(ad.GetAdSource(type), "inmobi") << type;
}

TEST_F(AdConfigTest, FallbackWalksThePriorityListAndStaysPastTheEnd) {
    Priority(R"([{"source":"A"},{"source":"B"},{"source":"A"}])");
    AdConfig& ad = AdConfig::main();
    // Each call moves the position forward by one, so the order of the checks below matters.
    auto next = [&] {
        auto n = ad.GetNextPriority(5);
        return n ? n->source : std::string("none");
    };
    // The position becomes index 0. The next calls give index 1 (B), index 2 (A), then nothing,
    // and asking again past the end does not wrap round to the start.
    ad.InitPriority("A", 5);  // the first occurrence
    EXPECT_EQ(next(), "B");
    EXPECT_EQ(next(), "A");
    EXPECT_EQ(next(), "none");
    EXPECT_EQ(next(), "none");
    ad.InitPriority("Z", 5);  // not listed: stays past the end
    EXPECT_EQ(next(), "none");
    // B is at index 1, so the next one is index 2. This also shows that InitPriority can bring
    // back a list that had run out.
    ad.InitPriority("B", 5);
    EXPECT_EQ(next(), "A");
    // Kinds outside 0 to 5 have no list.
    EXPECT_FALSE(ad.GetNextPriority(6));
    // Kind 6 has ad keys but no fallback list, so callers must expect a null pointer here.
    EXPECT_EQ(ad.adConfigParser.GetListPriority(6), nullptr);
    EXPECT_FALSE(ad.GetNextPriority(1));  // a banner list of one has no next
}

TEST_F(AdConfigTest, AppFileNamePerPackageAndChannel) {
    struct Case {
        const char* package;
        const char* channel;
        bool taptapFile;
        const char* name;
    };
    // The package ending chooses the _hd form, for .pad and .ipad alike. The taptap name needs
    // both the channel and an existing file: the last row has the channel without the file and
    // falls back to the plain name.
    const Case cases[] = {
        {"com.vantor.tilematch", "xiaomi", false, "ad_config_android.json"},
        {"com.vantor.tilematch.pad", "xiaomi", false, "ad_config_android_hd.json"},
        {"com.vantor.tilematch", "taptap", true, "ad_config_android_taptap.json"},
        {"com.vantor.tilematch.ipad", "taptap", true, "ad_config_android_taptap_hd.json"},
        {"com.vantor.tilematch", "taptap", false, "ad_config_android.json"},
    };
    for (auto& c : cases) {
        host().SetAnswer("com.vantor.common.CommonUtils", "getPackage", c.package);
        Channel(c.channel);
        // An empty optional takes the asset away, so the files set for an earlier row do not
        // decide a later one.
        host().SetAsset("GameData/adconfig/ad_config_android_taptap.json",
                        c.taptapFile ? std::optional<std::string>("{}") : std::nullopt);
        host().SetAsset("GameData/adconfig/ad_config_android_taptap_hd.json",
                        c.taptapFile ? std::optional<std::string>("{}") : std::nullopt);
        EXPECT_EQ(AdConfigParser::AppFileName(), c.name) << c.package << " " << c.channel;
    }
}

TEST_F(AdConfigTest, MissingOrBrokenFilesLeaveEmptyListsAndBuiltInSources) {
    // The app file is cut off in the middle of its array, the common file's one platform has no
    // source, and the priority file is not there at all.
    Asset("GameData/adconfig/ad_config_android.json", "{\"platform\": [");
    Resource(std::string(kCommonDir) + "ad_config_common_android.json", R"({"platform":[{"appid":"x"}]})");
    AdConfig& ad = AdConfig::main();
    EXPECT_TRUE(ad.adConfigParser.listPlatform->empty());
    EXPECT_EQ(ad.GetAdSource(5), "orvane");
    EXPECT_FALSE(ad.GetNextPriority(5));
    EXPECT_TRUE(ErrorContains("ad_config_priority_android.json"));
    EXPECT_TRUE(ErrorContains("ad_source"));
    // With no usable platform no InitPlatform call is made, yet the start-up still runs to its end
    // and sends the splash setting once.
    EXPECT_EQ(host().CallsOf("CommonAd", "InitPlatform").size(), 0u);
    EXPECT_EQ(host().CallsOf("CommonAd", "SetEnableAdSplash").size(), 1u);
}

}  // namespace
