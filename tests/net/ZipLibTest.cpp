// Unpacking on the worker: the entry checks, the size cap, the percent and
// the finish report; the whole-file zip functions.
#include "net/ZipLib.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "net/ZipFixture.h"
#include "net/ZipTool.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;
using ziptest::Entry;
using ziptest::MakeZip;

namespace {

// A missing file reads as an empty string, so compare with expected content that is not empty.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file under `dir`, relative to it.
std::vector<std::string> FilesUnder(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // An archive that was refused may leave no output folder at all; the iterator would throw on
    // it, so this counts as no files.
    if (!fs::exists(dir, ec)) return out;
    // Anything that is not a directory is listed, so an unpacked link to a file would show up too.
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (!e.is_directory()) out.push_back(fs::relative(e.path(), dir).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// The report arrives on the worker's thread. `thread` and `result` are plain fields, so a test
// reads them after Wait() has returned.
struct Listener : IZipLibDelegate {
    void OnZipLibDidFinish(ZipLib* zip) override {
        thread = std::this_thread::get_id();
        result = zip->lastResult();
        ++finishes;
    }
    std::thread::id thread;
    ZipExtract result;
    std::atomic<int> finishes{0};
};

// ZipLib::main() is shared by the whole process, so rules and delegate are set for each test and
// taken back afterwards.
class ZipLibTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshTestFolder("ziplib");
        ZipLib::main().rules = {"CloudRes/", 0};
        ZipLib::main().SetDelegate(&listener);
    }
    void TearDown() override {
        // The wait comes first: a worker still running could report to a listener about to be
        // destroyed or write into the folder being removed.
        ZipLib::main().Wait();
        ZipLib::main().SetDelegate(nullptr);
        ZipLib::main().rules = {};
        fs::remove_all(dir);
    }
    // Unpacks into dir/out and waits for the worker.
    ZipExtract Unzip(const std::vector<Entry>& entries) {
        std::string zip = (dir / "pack.zip").string();
        EXPECT_TRUE(MakeZip(zip, entries));
        ZipLib::main().UnZipFile(zip, (dir / "out").string());
        ZipLib::main().Wait();
        // `finishes` must be 0 on entry, so a test that unpacks repeatedly resets it before each
        // call.
        EXPECT_EQ(listener.finishes, 1);
        return listener.result;
    }
    fs::path dir;
    Listener listener;
};

TEST_F(ZipLibTest, UnpacksThePackOnAWorkerAndCountsEntries) {
    ZipExtract r = Unzip({{"CloudRes/", ""}, {"CloudRes/a.json", "{}"}, {"CloudRes/image/b.png", "png"}});
    EXPECT_EQ(r.code, ZipExtract::OK) << r.text;
    EXPECT_EQ(r.written, 2);
    EXPECT_NE(listener.thread, std::this_thread::get_id());
    // The folder entry counts here but not in `written`. The byte count below is 2 for "{}" plus 3
    // for "png".
    EXPECT_EQ(ZipLib::main().totalFile, 3);
    EXPECT_EQ(ZipLib::main().GetPercent(), 100);
    EXPECT_EQ(ZipLib::main().progress2.load(), 5u);
    EXPECT_EQ(Read(dir / "out/CloudRes/image/b.png"), "png");
}

TEST_F(ZipLibTest, NothingIsWrittenOutsideTheCloudFolder) {
    // Unsafe names refuse the archive before anything is written; safe names
    // outside "CloudRes/" are left out.
    struct Case {
        const char* what;
        Entry bad;
        int code;
    } cases[] = {
        {"parent", {"../x", "escaped"}, ZipExtract::UNSAFE_ENTRY},
        {"nested parent", {"CloudRes/../../x", "escaped"}, ZipExtract::UNSAFE_ENTRY},
        {"absolute", {"/tmp/tm_zip_absolute_x", "escaped"}, ZipExtract::UNSAFE_ENTRY},
        {"backslash", {"CloudRes\\..\\x", "escaped"}, ZipExtract::UNSAFE_ENTRY},
        {"drive", {"C:/x", "escaped"}, ZipExtract::UNSAFE_ENTRY},
        {"link", {"CloudRes/link", "/etc/passwd", true}, ZipExtract::UNSAFE_ENTRY},
        {"cache", {"AppCache/x", "escaped"}, ZipExtract::OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "out");
        listener.finishes = 0;
        // The good entry comes first in the pack. If names were checked while writing, ok.txt
        // would already be on disk when the bad one was met.
        ZipExtract r = Unzip({{"CloudRes/ok.txt", "ok"}, c.bad});
        EXPECT_EQ(r.code, c.code) << r.text;
        std::vector<std::string> files = FilesUnder(dir / "out");
        if (c.code == ZipExtract::OK) EXPECT_EQ(files, std::vector<std::string>{"CloudRes/ok.txt"});
        else EXPECT_TRUE(files.empty());
        for (const auto& f : files) EXPECT_EQ(f.rfind("CloudRes/", 0), 0u) << f;
        // Both "../x" and "CloudRes/../../x" would land beside `out`, in `dir` itself. Counting
        // the files there catches that, with one extra for pack.zip.
        EXPECT_EQ(FilesUnder(dir).size(), files.size() + 1);  // the zip itself
        EXPECT_FALSE(fs::exists("/tmp/tm_zip_absolute_x"));
    }
}

// Each file of 600 bytes fits under the cap of 1000, but together they make 1200. The sum decides,
// and not even the first file may be left behind.
TEST_F(ZipLibTest, TheSizeCapRefusesALargePack) {
    ZipLib::main().rules.maxTotalBytes = 1000;
    ZipExtract r = Unzip({{"CloudRes/a.bin", std::string(600, 'a')}, {"CloudRes/b.bin", std::string(600, 'b')}});
    EXPECT_EQ(r.code, ZipExtract::TOO_LARGE);
    EXPECT_TRUE(FilesUnder(dir / "out").empty());
}

TEST_F(ZipLibTest, EmptyAndBrokenArchivesStillReport) {
    // An archive of no entries is its end record alone.
    std::ofstream(dir / "empty.zip", std::ios::binary) << std::string("PK\x05\x06", 4) << std::string(18, '\0');
    // The archive above is complete at 22 bytes, and its stream closed at the end of that
    // statement, so the worker finds the data on disk.
    ZipLib::main().UnZipFile((dir / "empty.zip").string(), (dir / "out").string());
    ZipLib::main().Wait();
    ZipExtract r = listener.result;
    EXPECT_EQ(listener.finishes, 1);
    // With no entries there is no total to divide by; the percent stays at 0 although the result
    // is OK.
    EXPECT_EQ(ZipLib::main().GetPercent(), 0);
    EXPECT_EQ(r.code, ZipExtract::OK);
    listener.finishes = 0;
    std::ofstream(dir / "broken.zip") << "not a zip at all";
    ZipLib::main().UnZipFile((dir / "broken.zip").string(), (dir / "out").string());
    ZipLib::main().Wait();
    EXPECT_EQ(listener.finishes, 1);
    EXPECT_EQ(listener.result.code, ZipExtract::CANNOT_OPEN);
    EXPECT_EQ(ZipLib::main().GetPercent(), 0);
}

TEST(ZipToolTest, WholeFileZipAndUnzip) {
    fs::path dir = FreshTestFolder("ziptool");
    fs::create_directories(dir / "in/sub");
    std::ofstream(dir / "in/a.txt") << "alpha";
    std::ofstream(dir / "in/sub/b.txt") << "beta";
    std::string zip = (dir / "all.zip").string();
    ASSERT_TRUE(ZipTool::ZipFile({(dir / "in/a.txt").string(), (dir / "in/sub/b.txt").string()}, zip, 6));
    ASSERT_TRUE(ZipTool::UnZipFile(zip, (dir / "out").string()));
    EXPECT_EQ(Read(dir / "out/a.txt"), "alpha");  // named by the file name alone
    EXPECT_EQ(Read(dir / "out/b.txt"), "beta");

    std::vector<std::string> errors;
    // The sink writes into the local `errors`, so it has to be removed before the test returns.
    engine::Log::SetSink([&](engine::LogLevel l, const std::string& line) {
        if (l == engine::LogLevel::Error) errors.push_back(line);
    });
    EXPECT_FALSE(ZipTool::UnZipFile((dir / "missing.zip").string(), (dir / "out2").string()));
    ASSERT_TRUE(MakeZip((dir / "bad.zip").string(), {{"../escape.txt", "x"}}));
    // From out3 the entry "../escape.txt" would resolve to escape.txt in `dir`, the place checked
    // below.
    EXPECT_FALSE(ZipTool::UnZipFile((dir / "bad.zip").string(), (dir / "out3").string()));
    engine::Log::SetSink(nullptr);
    EXPECT_FALSE(fs::exists(dir / "out2"));
    EXPECT_FALSE(fs::exists(dir / "escape.txt"));
    ASSERT_FALSE(errors.empty());
    // The missing archive was tried first, so the first error is the one about its path.
    EXPECT_NE(errors[0].find("没有此文件路径："), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
