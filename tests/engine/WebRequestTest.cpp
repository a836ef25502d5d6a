/*
 * Drives web requests against a small local HTTP server and checks status, headers, body, files on
 * disk and cancelling. SetUp registers the routes and starts the server; a test then creates a
 * request, configures it, calls Send and usually steps frames through RunUntilDone before reading
 * results. Two clocks are involved: engine frames move the request along, while the server answers
 * in real time, so waiting has to spend both. The MD5 test at the end stands alone and needs
 * neither engine nor server.
 */
#include "engine/net/WebRequest.h"
#include "engine/scenario/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "CoreTestSupport.h"
#include "engine/net/Md5.h"
#include "support/LocalHttpServer.h"
#include "support/TestFolder.h"

using engine::WebRequest;

namespace {

class WebRequestTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        server.Answer("/text", 200, "hello");
        server.Answer("/none", 204, "");
        // The server's own range handling is left out: these answer as they say.
        server.OnGet("/part", [](const httplib::Request& req, httplib::Response& res) {
            // Removes the parsed ranges so that the library does not cut the reply by itself. The
            // header then fits the resume test: 4 bytes already on disk plus the 5 of the body
            // make 9.
            const_cast<httplib::Request&>(req).ranges.clear();
            res.status = 206;
            res.set_header("Content-Range", "bytes 4-8/9");
            res.set_content("hello", "application/octet-stream");
        });
        server.OnGet("/whole", [](const httplib::Request& req, httplib::Response& res) {
            const_cast<httplib::Request&>(req).ranges.clear();
            res.set_content("hello", "text/plain");
        });
        server.Answer("/missing", 404, "not here");
        server.OnGet("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.status = 301;
            res.set_header("Location", "/text");
        });
        server.OnPost("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The parts are joined with bars, so an empty last part shows that no Accept-Encoding
            // header arrived.
            res.set_content(req.body + "|" + req.get_header_value("Content-Type") + "|" +
                                req.get_header_value("Accept-Encoding"),
                            "text/plain");
        });
        server.OnGet("/headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Token") + "|" + req.get_header_value("Accept-Encoding"),
                            "text/plain");
        });
        server.OnGet("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Long enough for a test to look at, abort or drop the request while it is still under
            // way.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.Start());
    }
    // Frames until the request ends; bounded by real time.
    void RunUntilDone(WebRequest& r) {
        // The limit is wall-clock time because the reply does not depend on simulated time; the 1
        // ms sleep keeps the loop from spinning while the server works.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!r.isDone() && std::chrono::steady_clock::now() < until) {
            eng().Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves only this helper, not the test that called it. It also requires
        // the helper to return void.
        ASSERT_TRUE(r.isDone()) << r.url();
    }
    LocalHttpServer server;
};

TEST_F(WebRequestTest, GetKeepsTheBodyTheStatusAndTheLength) {
    auto r = WebRequest::Get(server.base() + "/text");
    ASSERT_TRUE(r->Send());
    EXPECT_FALSE(r->isDone());  // never within the sending call's frame
    RunUntilDone(*r);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->data(), "hello");
    EXPECT_EQ(r->downloadedBytes(), 5u);
    // Header names are matched without regard to case, so both spellings must find the same value.
    EXPECT_EQ(r->GetResponseHeader("content-length"), "5");
    EXPECT_EQ(r->GetResponseHeader("Content-Length"), "5");
    EXPECT_TRUE(r->error().empty());
}

TEST_F(WebRequestTest, StatusesAreReportedAsTheyCameAndRedirectsAreNotFollowed) {
    struct Case {
        const char* path;
        long code;
    } cases[] = {{"/none", 204}, {"/missing", 404}, {"/moved", 301}};
    for (auto& c : cases) {
        auto r = WebRequest::Get(server.base() + c.path);
        r->Send();
        RunUntilDone(*r);
        EXPECT_EQ(r->responseCode(), c.code) << c.path;
        // Both the 404 and the unfollowed 301 count as HTTP errors; the 204 row is exempt from
        // this check.
        EXPECT_TRUE(r->isHttpError() || c.code == 204) << c.path;
    }
    EXPECT_EQ(server.hits("/text"), 0);  // the 301 was not followed
}

TEST_F(WebRequestTest, NoServerGivesStatusZeroAndAnError) {
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/x");
    r->Send();
    RunUntilDone(*r);
    // Status 0 means that no HTTP reply arrived at all, which sets this apart from an error status
    // sent by a server.
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_TRUE(r->data().empty());
}

TEST_F(WebRequestTest, PostSendsTheRawBodyWithHeadersAndAsksForNoCompression) {
    // The explicit length keeps the zero byte in the body; built from the bare literal, the string
    // would end after the first letter.
    auto r = WebRequest::Post(server.base() + "/echo", std::string("a\0b", 3));
    r->SetRequestHeader("Content-Type", "application/json");
    r->Send();
    RunUntilDone(*r);
    EXPECT_EQ(r->responseCode(), 200);
    // 3 body bytes, a bar, 16 characters of content type and a final bar make 21.
    EXPECT_EQ(r->data(), std::string("a\0b|application/json|", 21));

    auto g = WebRequest::Get(server.base() + "/headers");
    g->SetRequestHeader("X-Token", "t1");
    g->Send();
    RunUntilDone(*g);
    EXPECT_EQ(g->data(), "t1|");
}

TEST_F(WebRequestTest, HeadGivesTheLengthWithoutABody) {
    auto r = WebRequest::Head(server.base() + "/text");
    r->Send();
    RunUntilDone(*r);
    EXPECT_EQ(r->responseCode(), 200);
    // The header announces the 5 bytes a GET would deliver, while none are actually received.
    EXPECT_EQ(r->GetResponseHeader("Content-Length"), "5");
    EXPECT_EQ(r->downloadedBytes(), 0u);
}

TEST_F(WebRequestTest, DownloadIsAppendedToTheFile) {
    // The inner braces below close the stream, so the old content is on disk before the request
    // opens the file.
    auto dir = FreshTestFolder("webreq");
    auto path = (dir / "out.bin").string();
    { std::ofstream(path) << "old-"; }
    auto r = WebRequest::Get(server.base() + "/text");
    r->SetDownloadFile(path);
    r->Send();
    RunUntilDone(*r);
    EXPECT_EQ(r->downloadedBytes(), 5u);
    // With a download file set, the bytes go to disk and are counted, but data() stays empty.
    EXPECT_TRUE(r->data().empty());
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "old-hello");
}

// The status decides what happens to the partial file. 206 continues it, so old- and hello are
// joined; 200 carries the whole resource, so the old bytes must go; an error page belongs in
// neither and leaves the file as it was.
TEST_F(WebRequestTest, ResumeFileAppends206RewritesOn200AndKeepsErrorPagesOut) {
    // "/part" answers 206 with the rest after "Range: bytes=4-"; "/whole" a
    // whole 200; "/missing" a 404 page.
    struct Case {
        const char* path;
        const char* expect;
        bool rewritten;
    } cases[] = {{"/part", "old-hello", false}, {"/whole", "hello", true}, {"/missing", "old-", false}};
    auto dir = FreshTestFolder("webreq_resume");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // All rows share one file name, so each starts by truncating it back to the 4 bytes that
        // the Range header claims to have.
        auto path = (dir / "out.bin").string();
        { std::ofstream(path, std::ios::trunc) << "old-"; }
        auto r = WebRequest::Get(server.base() + c.path);
        r->SetRequestHeader("Range", "bytes=4-");
        r->SetResumeFile(path);
        r->Send();
        RunUntilDone(*r);
        // Tells the caller that the earlier bytes were thrown away, so any progress counted from
        // them no longer holds.
        EXPECT_EQ(r->fileRewritten(), c.rewritten);
        std::ifstream in(path);
        std::string all((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(all, c.expect);
    }
}

// The server needs 300 ms of real time, so scenario frames must not rush through their second
// faster than the clock, or the wait would end before the reply.
TEST_F(WebRequestTest, ScenarioFramesKeepPaceWithATransferInFlight) {
    // "/slow" answers after 300 ms: one second of scenario frames sees it.
    auto r = WebRequest::Get(server.base() + "/slow");
    r->Send();
    // The transfer moves on when someone asks, as a routine does every frame.
    struct Asker : engine::Component {
        WebRequest* req = nullptr;
        void Update() override { req->isDone(); }
    };
    // The pointer is set before the runner produces its first frame, so Update finds it filled in.
    engine::GameObject::Create("Asker")->AddComponent<Asker>()->req = r.get();
    engine::ScenarioRunner runner;
    ASSERT_TRUE(runner.RunText("wait 1"));
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->responseCode(), 200);
}

TEST_F(WebRequestTest, FileAddressesThatAreReadReport200) {
    auto dir = FreshTestFolder("webreq");
    { std::ofstream(dir / "a.txt") << "packaged"; }
    auto r = WebRequest::Get("file://" + (dir / "a.txt").string());
    r->Send();
    RunUntilDone(*r);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->data(), "packaged");

    auto missing = WebRequest::Get("file://" + (dir / "nope.txt").string());
    missing->Send();
    RunUntilDone(*missing);
    // A file that cannot be read is reported like an unreachable server, with status 0 and not
    // 404.
    EXPECT_EQ(missing->responseCode(), 0);
    EXPECT_TRUE(missing->isNetworkError());
}

TEST_F(WebRequestTest, AbortAndDestroyStopTheTransfer) {
    auto r = WebRequest::Get(server.base() + "/slow");
    r->Send();
    // One frame and one query get the transfer going, so that Abort acts on a running request and
    // not on one that was only queued.
    eng().Step(0.016f);
    r->isDone();
    r->Abort();
    // Abort takes effect at once: the request is done, carries its own error text and has left the
    // in-flight count without another frame.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "aborted");
    EXPECT_EQ(WebRequest::inFlight(), 0);

    auto gone = WebRequest::Get(server.base() + "/slow");
    gone->Send();
    EXPECT_EQ(WebRequest::inFlight(), 1);
    // Dropping the last owner must also end the transfer, with no call to Abort.
    gone.reset();
    EXPECT_EQ(WebRequest::inFlight(), 0);
}

TEST_F(WebRequestTest, OtherSchemesAreRefused) {
    auto r = WebRequest::Get("ftp://127.0.0.1/x");
    // Even a refused scheme finishes through the usual isDone path, so callers need no special
    // case for it.
    r->Send();
    RunUntilDone(*r);
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_TRUE(r->isNetworkError());
}

TEST(Md5Test, KnownDigestsInLowerCaseHex) {
    struct Case {
        const char* text;
        const char* md5;
    } cases[] = {{"", "d41d8cd98f00b204e9800998ecf8427e"},
                 {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                 {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
                 {"中国", "c13dceabcb143acd6c9298265d618a9f"}};
    for (auto& c : cases) EXPECT_EQ(engine::Md5Hex(c.text), c.md5) << c.text;
    // Only the case of one letter differs, so the text must be hashed as it stands, without
    // folding case.
    EXPECT_NE(engine::Md5Hex("http://a/B"), engine::Md5Hex("http://a/b"));
}

}  // namespace
