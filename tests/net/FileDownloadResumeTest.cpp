// The resumable downloader against a local server: completeness by the
// server's length, range resumes, 200 rewrites, failures, the per-request
// limit and a second Download while one runs.
#include "net/FileDownloadResume.h"
#include "net/FileDownload.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "NetTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The percent is copied at the moment of the call, so the vector keeps the whole course of a
// download and not just its last value. A wait on ended() stops at a finish or a failure, and the
// test then checks which of the two came.
struct Listener : IFileDownloadResumeDelegate {
    void OnFileDownloadResumeProgress(FileDownloadResume* d) override { percents.push_back(d->downloadPercent); }
    void OnFileDownloadResumeDidFinish(FileDownloadResume*) override { ++finishes; }
    void OnFileDownloadResumeDidFail(FileDownloadResume*, const std::string& error) override { fails.push_back(error); }
    std::vector<int> percents;
    int finishes = 0;
    std::vector<std::string> fails;
    bool ended() const { return finishes + int(fails.size()) > 0; }
};

// httplib runs the handlers on threads of its own, so `ranges` is touched under the mutex on both
// sides. `mode` and `blob` have no lock: a test sets them before it starts a download and leaves
// them alone while one runs.
class FileDownloadResumeTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The repeating alphabet lets a wrong resume offset show in the content: byte i is 'a' + i
        // % 26, so the byte at 3000 has to be 'k'.
        for (int i = 0; i < 10000; ++i) blob.push_back(char('a' + i % 26));
        // mode: "range" answers a Range with 206 and the rest, "whole" always
        // 200 with everything, "error" 404, "slow" 206 in 500-byte chunks.
        server.OnGet("/blob", [this](const httplib::Request& req, httplib::Response& res) {
            // httplib sends a HEAD to the GET handler. It is answered before the recording below,
            // so `ranges` holds GETs alone, and before the mode checks, so the length is known
            // even in "error" mode.
            if (req.method == "HEAD") {  // the length, whatever the GETs do
                res.set_content(blob, "application/octet-stream");
                return;
            }
            std::string range = req.get_header_value("Range");
            {
                std::lock_guard<std::mutex> lock(mutex);
                ranges.push_back(range);
            }
            if (mode == "error") {
                const_cast<httplib::Request&>(req).ranges.clear();
                res.status = 404;
                res.set_content("no such file", "text/plain");
                return;
            }
            if (mode == "whole") {
                const_cast<httplib::Request&>(req).ranges.clear();  // ignore the range, as some servers do
                res.status = 200;
                res.set_content(blob, "application/octet-stream");
                return;
            }
            size_t from = 0;
            // For "bytes=3000-" the text after the sixth character is "3000-", and stoul stops at
            // the dash, giving 3000. A start past the end is clamped below, where substr would
            // otherwise throw.
            if (range.rfind("bytes=", 0) == 0) from = std::stoul(range.substr(6));
            // httplib cuts a body to the request's parsed ranges by itself. `rest` already begins
            // at `from`, so a second cut would drop bytes the client still needs.
            const_cast<httplib::Request&>(req).ranges.clear();
            res.status = range.empty() ? 200 : 206;
            std::string rest = blob.substr(std::min(from, blob.size()));
            if (mode != "slow") {
                res.set_content(rest, "application/octet-stream");
                return;
            }
            // The provider runs after this handler has returned, hence the copy of `rest`. The
            // full blob goes out in 20 chunks with a sleep before each, at least 300 ms, which
            // leaves time to act on a running transfer.
            res.set_chunked_content_provider("application/octet-stream", [rest](size_t off, httplib::DataSink& sink) {
                if (off >= rest.size()) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
                size_t n = std::min<size_t>(500, rest.size() - off);
                return sink.write(rest.data() + off, n);
            });
        });
        server.OnGet("/headless", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("down", "text/plain");
        });
        ASSERT_TRUE(server.Start());
        file = (root / "data" / "blob.bin").string();
        fs::create_directories(root / "data");
        downloader = host->AddComponent<FileDownloadResume>();
        downloader->iDelegate = &listener;
    }
    // With no fill byte the file gets the true start of the blob, as an interrupted download would
    // leave it. A fill byte gives content that must not survive, and can make the file longer than
    // the blob.
    void Prefill(size_t n, char fill = 0) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (fill) out << std::string(n, fill);
        else out << blob.substr(0, n);
    }
    std::string FileText() {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Ranges() {
        std::lock_guard<std::mutex> lock(mutex);
        return ranges;
    }
    // The listener has to be fresh before a second Run, because ended() stays true once anything
    // was reported and the wait would return at once.
    void Run(const std::string& path = "/blob") {
        downloader->Download(server.base() + path, file);
        ASSERT_TRUE(RunUntil([&] { return listener.ended(); }));
    }

    std::string blob, file, mode = "range";
    std::mutex mutex;
    std::vector<std::string> ranges;
    Listener listener;
    FileDownloadResume* downloader = nullptr;
};

TEST_F(FileDownloadResumeTest, CompleteOnlyWhenTheFileHasTheServersLength) {
    struct Case {
        const char* what;
        const char* mode;
        int prefill;          // bytes already in the file, -1 for no file
        char junk;            // prefill with this byte instead of the blob's start
        int gets;
        const char* range;    // Range of the first GET
    } cases[] = {
        {"fresh", "range", -1, 0, 1, "bytes=0-"},
        {"already complete", "range", 10000, 0, 0, ""},
        {"30 percent", "range", 3000, 0, 1, "bytes=3000-"},
        {"longer than the resource", "range", 12000, 'x', 1, "bytes=0-"},
        {"200 rewrites", "whole", 3000, 'x', 1, "bytes=3000-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mode = c.mode;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ranges.clear();
        }
        // Assigning keeps the object's address, so the downloader's iDelegate still points at it.
        listener = Listener();
        std::error_code ec;
        fs::remove(file, ec);
        if (c.prefill >= 0) Prefill(size_t(c.prefill), c.junk);
        Run();
        EXPECT_EQ(listener.finishes, 1);
        EXPECT_TRUE(listener.fails.empty());
        EXPECT_EQ(FileText(), blob);
        // One downloader serves all the cases, so these exact counts also require both counters to
        // start over with each Download.
        EXPECT_EQ(downloader->getCount, c.gets);
        EXPECT_EQ(downloader->headCount, 1);
        if (c.gets > 0) {
            ASSERT_FALSE(Ranges().empty());
            EXPECT_EQ(Ranges()[0], c.range);
        }
        ASSERT_FALSE(listener.percents.empty());
        // 3000 of 10000 bytes are on disk beforehand, so the first report already includes them.
        if (std::string(c.what) == "30 percent") EXPECT_GE(listener.percents.front(), 30);
        for (int p : listener.percents) EXPECT_LE(p, 100);
        EXPECT_EQ(listener.percents.back(), 100);
        EXPECT_FALSE(downloader->isDownloading());
    }
}

TEST_F(FileDownloadResumeTest, FailuresLeaveTheFileForARetry) {
    // A HEAD that fails reports the fixed text and nothing else.
    Run("/headless");
    ASSERT_EQ(listener.fails.size(), 1u);
    EXPECT_EQ(listener.fails[0], FileDownloadResume::kErrorNoResource);
    EXPECT_TRUE(listener.percents.empty());
    EXPECT_EQ(downloader->getCount, 0);

    // Another status than 200 or 206 fails and leaves the partial file alone.
    listener = Listener();
    // The HEAD still succeeds in this mode, so the failure comes from the GET.
    mode = "error";
    Prefill(3000);
    Run();
    ASSERT_EQ(listener.fails.size(), 1u);
    EXPECT_EQ(listener.fails[0], "HTTP 404");
    EXPECT_EQ(FileText(), blob.substr(0, 3000));

    // The retry resumes from there.
    listener = Listener();
    mode = "range";
    Run();
    EXPECT_EQ(listener.finishes, 1);
    EXPECT_EQ(FileText(), blob);
    // The failed GET was recorded too, so the last entry is the one that belongs to the retry.
    EXPECT_EQ(Ranges().back(), "bytes=3000-");
}

TEST_F(FileDownloadResumeTest, ARequestPastItsLimitIsReplacedByAFreshRange) {
    mode = "slow";
    // At 1500 bytes a request the 10000 bytes would need seven requests. The check below asks for
    // three or more, since a request may have received more than its limit by the time it is
    // replaced.
    downloader->loadedBytes = 1500;
    Run();
    EXPECT_EQ(listener.finishes, 1);
    EXPECT_TRUE(listener.fails.empty());
    EXPECT_EQ(FileText(), blob);
    EXPECT_GE(downloader->getCount, 3);
    auto r = Ranges();
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0], "bytes=0-");
    EXPECT_NE(r[1], "bytes=0-");
}

TEST_F(FileDownloadResumeTest, ASecondDownloadWhileOneRunsIsIgnored) {
    mode = "slow";
    downloader->Download(server.base() + "/blob", file);
    downloader->Download(server.base() + "/blob", file);
    EXPECT_TRUE(downloader->isDownloading());
    ASSERT_TRUE(RunUntil([&] { return listener.ended(); }));
    // Extra frames give a queued or parallel second download the chance to show itself in the
    // counts.
    Frames(5);
    EXPECT_EQ(listener.finishes, 1);
    EXPECT_EQ(downloader->headCount, 1);
    EXPECT_EQ(downloader->getCount, 1);
    EXPECT_EQ(FileText(), blob);
}

}  // namespace

namespace {

struct FragmentListener : IFileDownloadDelegate {
    void OnFileDownloadProgress(FileDownload* d) override { percents.push_back(d->downloadPercent); }
    std::vector<int> percents;
};

// The progress lives in Preferences, not in the object. With the length set to 10 by hand, "abc"
// and "de" make 5 bytes and 50 percent, and "fghij" brings it to 10 bytes and 100 percent.
TEST_F(FileDownloadResumeTest, TheOlderDownloaderAppendsFragmentsAndCountsThem) {
    FileDownload old;
    FragmentListener l;
    old.iDelegate = &l;
    // A stale value from an earlier download. Reading the key back with the default -1 shows that
    // Download removed it.
    engine::Preferences::SetInt(FileDownload::KEY_PROGRESS, 99);
    old.Download(server.base() + "/blob", file);  // resets the counters, sends nothing
    EXPECT_EQ(engine::Preferences::GetInt(FileDownload::KEY_PROGRESS, -1), -1);
    engine::Preferences::SetInt(FileDownload::KEY_LENGTH, 10);
    ASSERT_TRUE(old.ProcessFragments({"abc", "de"}));
    ASSERT_TRUE(old.ProcessFragments({"fghij"}));
    EXPECT_EQ(FileText(), "abcdefghij");
    EXPECT_EQ(engine::Preferences::GetInt(FileDownload::KEY_PROGRESS, 0), 10);
    EXPECT_EQ(l.percents, (std::vector<int>{50, 100}));
    EXPECT_EQ(Ranges().size(), 0u);
}

}  // namespace
