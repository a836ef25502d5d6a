// The cloud-resource check at launch and the download screen, on the real
// start scene with multi-scene mode off: which first screen shows, the
// download with its resume, the unpack into CloudRes/ and its failure.
#include "screens/home/MainViewController.h"
#include "net/FileDownloadResume.h"
#include "net/ZipFixture.h"
#include "screens/LaunchFixture.h"
#include "screens/cloudres/CloudResViewController.h"
#include "screens/cloudres/UICloudResController.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIText.h"

namespace {

using ziptest::Entry;
namespace fs = std::filesystem;

// Fixture that boots the real start scene and reports which root screen it ends on. A test
// prepares the served pack, the cached files and the stored flag before Boot, then waits with
// RunUntil, because the page and its results appear only some frames later.
class CloudResLaunchTest : public launchtest::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        // Review over: the launch runs on the start scene's first frame.
        engine::Preferences::SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 1);
    }
    // The zip is built before the lock is taken, so logMutex covers only the swap of pack. A
    // failed MakeZip ends this helper but not the test that called it.
    void Pack(const std::vector<Entry>& entries) {
        std::string zip = (dir / "made.zip").string();
        ASSERT_TRUE(ziptest::MakeZip(zip, entries));
        std::lock_guard<std::mutex> lock(logMutex);
        pack = Read(zip);
    }
    // The root controller alone is not enough: its view must exist too, so that callers can use
    // Page() right after a true result.
    bool PageShows() {
        return RunUntil([&] { return RootScreen() == &CloudResViewController::main() && Page(); });
    }
    bool MainShows() {
        return RunUntil([&] { return RootScreen() == &MainViewController::main(); });
    }
    UICloudResController* Page() { return CloudResViewController::main().ui.get(); }
    std::string Title() {
        auto* p = Page();
        return p && p->textTitle.get() ? p->textTitle.get()->text() : "";
    }
    bool Flag() { return CloudRes::main().isNeedShow(); }
};

TEST_F(CloudResLaunchTest, NoPackAddressMeansNoQueryAndTheNavigationRoot) {
    Boot(false, "xiaomi", "1.0.0", false);
    ASSERT_TRUE(MainShows());
    // Ten more frames give a late query the chance to show up before the count is read.
    Frames(10);
    EXPECT_EQ(CloudQueries(), 0);
    EXPECT_FALSE(Flag());
}

TEST_F(CloudResLaunchTest, AMissingPackFolderShowsThePageAndTheFilesLandInCloudRes) {
    cloudVersion = "1.0.0";  // not newer: the missing folder alone shows the page
    Pack({{"CloudRes/", ""}, {"CloudRes/version.json", "1.0.0"}, {"CloudRes/image/a.png", "png"}});
    Boot(false, "xiaomi", "1.0.0");
    ASSERT_TRUE(PageShows());
    EXPECT_TRUE(Flag());
    auto* host = engine::DesktopJavaHost::Current();
    EXPECT_TRUE(host->CallsOf("com.vantor.host.MainActivity", "hostStartUpFinish").empty());
    Frames(1);  // the page's first frame tells the platform that start-up has finished
    EXPECT_EQ(host->CallsOf("com.vantor.host.MainActivity", "hostStartUpFinish").size(), 1u);
    // Waits for the unzip result rather than for the main screen, since the labels and the result
    // are read from the page before the launch moves on.
    ASSERT_TRUE(RunUntil([&] { return Page() && Page()->unzipFinishCount > 0; }));
    EXPECT_EQ(Page()->textVersionLocal.get()->text(), "Installed resources:1.0.0");
    EXPECT_EQ(Page()->textVersionWeb.get()->text(), "Latest resources:1.0.0");
    EXPECT_TRUE(Page()->unzipFinishOnMainThread);
    EXPECT_TRUE(Page()->lastUnzipOk);
    EXPECT_EQ(Title(), "Resources are ready");
    ASSERT_TRUE(MainShows());
    EXPECT_EQ(Read(CacheFile("CloudRes/image/a.png")), "png");
    EXPECT_EQ(CloudRes::main().rootPath(), CacheFile("CloudRes"));
    EXPECT_FALSE(Flag());
    EXPECT_FALSE(fs::exists(CacheFile("CloudRes.zip")));      // removed after a good unzip
    EXPECT_FALSE(fs::exists(CacheFile("CloudRes.unpack")));
    EXPECT_EQ(Ranges().at(0), "bytes=0-");
}

TEST_F(CloudResLaunchTest, APartialZipResumesAndTheFlagSkipsTheQuery) {
    std::vector<Entry> entries = {{"CloudRes/a.bin", std::string(20000, 'a')}};
    for (int i = 0; i < 40; ++i) entries.push_back({"CloudRes/f" + std::to_string(i) + ".txt", std::to_string(i * 7919)});
    Pack(entries);
    // For a pack of 1001 bytes this gives (3003 + 9) / 10 = 301. Rounding down to 300 would be
    // 29.97 %, too little for the check of 30 below.
    size_t part = (pack.size() * 3 + 9) / 10;  // 30 % rounded up
    Write(CacheFile("CloudRes.zip"), pack.substr(0, part));
    engine::Preferences::SetInt(DataCloudRes::Key_Need_Update_CloudRes, 1);  // left by an interrupted download
    Boot(false, "xiaomi", "1.0.0");
    ASSERT_TRUE(PageShows());
    ASSERT_TRUE(RunUntil([&] { return Page() && Page()->unzipFinishCount > 0; }));
    EXPECT_GE(Page()->firstProgressPercent, 30);
    // Offsets count from 0, so the first missing byte has the index part, which is the length of
    // the zip on disk.
    EXPECT_EQ(Ranges().at(0), "bytes=" + std::to_string(part) + "-");
    ASSERT_TRUE(MainShows());
    EXPECT_EQ(Read(CacheFile("CloudRes/f39.txt")), std::to_string(39 * 7919));
    EXPECT_EQ(CloudQueries(), 0);
}

TEST_F(CloudResLaunchTest, AFailedVersionQueryGivesOnePointZero) {
    // The version assumed after a failed query is 1.0.0: an installed 0.9.0 is older and shows the
    // page, an equal 1.0.0 does not.
    struct Case {
        const char* local;
        bool page;
    } cases[] = {{"0.9.0", true}, {"1.0.0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local);
        // Each case is a new launch in the same process. A flag left by the case before would show
        // the page without any version comparison.
        engine::Engine::Get().Reset();
        ResetSingletons();
        engine::Preferences::DeleteKey(DataCloudRes::Key_Need_Update_CloudRes);
        fs::create_directories(dir / "cache/CloudRes");  // a pack is installed
        cloudStatus = 500;
        Pack({{"CloudRes/x.txt", "x"}});
        Boot(false, "xiaomi", c.local);
        ASSERT_TRUE(RunUntil([&] { return RootScreen() != nullptr; }));
        EXPECT_EQ(CloudRes::main().resVersionWeb, "1.0.0");
        EXPECT_EQ(RootScreen() == &CloudResViewController::main(), c.page);
    }
}

TEST_F(CloudResLaunchTest, AFailedUnzipKeepsTheOldPackAndRetryDownloadsAgain) {
    Write(CacheFile("CloudRes/old.txt"), "old pack");
    cloudVersion = "1.0.1";  // newer than the packaged 1.0.0
    // The good entry comes first on purpose: the second one climbs out of the folder, and the
    // whole archive must then be refused, new.txt included.
    Pack({{"CloudRes/new.txt", "new pack"}, {"../escaped.txt", "x"}});
    Boot(false, "xiaomi", "1.0.0");
    ASSERT_TRUE(PageShows());
    ASSERT_TRUE(RunUntil([&] { return Page() && Page()->unzipFinishCount > 0; }));
    EXPECT_FALSE(Page()->lastUnzipOk);
    Frames(20);
    EXPECT_EQ(RootScreen(), &CloudResViewController::main());
    EXPECT_EQ(Title(), "The pack is damaged. Please retry");
    EXPECT_TRUE(Page()->btnAgain.get()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Read(CacheFile("CloudRes/old.txt")), "old pack");
    EXPECT_FALSE(fs::exists(CacheFile("CloudRes/new.txt")));
    // The entry would land here if resolved from cache/CloudRes, and one level higher if resolved
    // from cache, so both places are checked.
    EXPECT_FALSE(fs::exists(dir / "cache/escaped.txt"));
    EXPECT_FALSE(fs::exists(dir / "escaped.txt"));
    EXPECT_FALSE(fs::exists(CacheFile("CloudRes.zip")));  // so Retry downloads afresh
    EXPECT_TRUE(Flag());
    EXPECT_TRUE(ErrorContains("the old pack stays"));

    Pack({{"CloudRes/new.txt", "new pack"}});
    size_t getsBefore = Ranges().size();
    Page()->OnClickBtnAgain();
    ASSERT_TRUE(MainShows());
    ASSERT_EQ(Ranges().size(), getsBefore + 1);
    EXPECT_EQ(Ranges().back(), "bytes=0-");
    EXPECT_EQ(Read(CacheFile("CloudRes/new.txt")), "new pack");
    // The new pack replaces the folder instead of being merged into it, so a file only the old
    // pack had is gone.
    EXPECT_FALSE(fs::exists(CacheFile("CloudRes/old.txt")));
    EXPECT_FALSE(Flag());
}

// Speed has two decimals and size has one, both in steps of 1024. KB is the smallest speed unit
// shown, even for 0, and 500 * 1024 bytes stay below one megabyte and read 500.0K.
TEST(CloudResProgressText, SpeedAndSizeUnits) {
    struct Case {
        int percent;
        double speed;
        uint64_t size;
        const char* text;
    } cases[] = {
        {37, 1.25 * 1024 * 1024, uint64_t(12.3 * 1024 * 1024), "37% 1.25MB/s 12.3M"},
        {0, 0, 500 * 1024, "0% 0.00KB/s 500.0K"},
        {100, 2.5 * 1024 * 1024 * 1024, 3ull * 1024 * 1024 * 1024, "100% 2.50GB/s 3.0G"},
    };
    for (const auto& c : cases) EXPECT_EQ(UICloudResController::ProgressText(c.percent, c.speed, c.size), c.text);
}

}  // namespace
