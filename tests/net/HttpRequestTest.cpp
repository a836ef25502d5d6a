/*
 * Drives the HTTP clients against a local server and checks what reaches their callbacks, the
 * cache folder and the scene. A fetched answer arrives while RunUntil or Frames steps the engine,
 * whereas a cached one arrives inside the Get call itself, and the server's hit counts confirm
 * which it was. The object named "Http" marks a transfer of HttpRequest or HttpManager: it appears
 * with the request and goes after the answer or together with its scene. The log tests at the end
 * need neither server nor engine and compare masked text.
 */
#include "net/HttpRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "NetTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "net/HttpLog.h"
#include "net/HttpRequestRunner.h"
#include "net/MD5VantorSDK.h"

namespace {

namespace fs = std::filesystem;

// `bytes` is optional, so a failure without bytes can be told from a success with an empty body.
// `order` records which of the two notifications came first.
struct Answer {
    int calls = 0;
    bool success = false;
    HttpBytes bytes;
    std::vector<std::string> order;
};

class HttpRequestTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        server.Answer("/list", 200, "[1,2,3]");
        server.Answer("/empty", 200, "");
        for (int code : {204, 206, 404}) server.Answer("/s" + std::to_string(code), code, "body");
        // The redirect points at a route whose hits are counted, so a client that followed it
        // would be noticed there.
        server.OnGet("/s301", [](const httplib::Request&, httplib::Response& res) {
            res.status = 301;
            res.set_header("Location", "/list");
        });
        // Body and content type come back joined by a bar, which lets one comparison check both as
        // the server received them.
        server.OnPost("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body + "|" + req.get_header_value("Content-Type"), "text/plain");
        });
        ASSERT_TRUE(server.Start());
    }
    // A request whose callback and action both record into `a`.
    std::unique_ptr<HttpRequest> Make(Answer& a) {
        // The lambdas hold `a` by reference, so the Answer has to outlive the request; the tests
        // declare it first. Only the callback counts calls, while the action leaves its mark in
        // `order` alone.
        auto r = std::make_unique<HttpRequest>([&a](HttpRequest*, bool ok, const HttpBytes& b) {
            ++a.calls;
            a.success = ok;
            a.bytes = b;
            a.order.push_back("callback");
        });
        r->_onRequestFinished = [&a](bool, const HttpBytes&) { a.order.push_back("action"); };
        return r;
    }
    bool HttpObjectExists() { return engine::Engine::Get().FindObject("Http") != nullptr; }
};

TEST_F(HttpRequestTest, FirstGetFetchesAndCachesSecondAnswersFromTheFileRestartFetchesAgain) {
    std::string url = server.base() + "/list";
    Answer a;
    auto r = Make(a);
    r->Get(url);
    EXPECT_EQ(a.calls, 0);  // the network answers in a later frame
    EXPECT_TRUE(HttpObjectExists());
    ASSERT_TRUE(RunUntil([&] { return a.calls == 1; }));
    EXPECT_TRUE(a.success);
    EXPECT_EQ(a.bytes.value_or(""), "[1,2,3]");
    EXPECT_FALSE(r->isReadFromCatch);
    EXPECT_EQ(server.hits("/list"), 1);
    EXPECT_EQ((std::vector<std::string>{"callback", "action"}), a.order);
    std::string file = HttpRequest::GetCatchFilePathOfUrl(url);
    // The file name is the MD5 of the full address, query included, so a changed parameter gives
    // another cache file.
    EXPECT_EQ(fs::path(file).filename().string(), MD5VantorSDK::GetMD5(url));
    EXPECT_EQ(fs::path(file).parent_path().filename().string(), "AppCache");
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "[1,2,3]");
    Frames(2);
    EXPECT_FALSE(HttpObjectExists());  // the runner destroyed its object

    Answer b;
    auto again = Make(b);
    // The action passed to Get2 takes the place of the one Make installed: `order` ends in
    // "action-ok" and has no "action".
    again->Get2(url, [&b](bool ok, const HttpBytes& bytes) { b.order.push_back(ok ? "action-ok" : "action-fail"); });
    EXPECT_EQ(b.calls, 1);  // before Get returned
    EXPECT_TRUE(again->isReadFromCatch);
    EXPECT_EQ(b.bytes.value_or(""), "[1,2,3]");
    EXPECT_EQ((std::vector<std::string>{"callback", "action-ok"}), b.order);
    EXPECT_FALSE(HttpObjectExists());
    // Frames pass before the hits are counted, so a refresh sent behind the cached answer would be
    // caught.
    Frames(3);
    EXPECT_EQ(server.hits("/list"), 1);

    // A restart: the scene root empties the cache folder when it wakes.
    engine::GameObject::Create("AppScene")->AddComponent<AppSceneBase>();
    // The folder is emptied as the component is added, with no frame in between, so the next Get
    // finds no file and has to fetch.
    EXPECT_FALSE(fs::exists(file));
    Answer c;
    auto third = Make(c);
    third->Get(url);
    EXPECT_EQ(c.calls, 0);
    ASSERT_TRUE(RunUntil([&] { return c.calls == 1; }));
    EXPECT_EQ(server.hits("/list"), 2);
}

// 204 and 206 are successes in HTTP but count as failures here, like the redirect, the 404 and the
// port where nothing listens. The server does send "body" with some of these, yet the callback
// gets no bytes, and no file is left that a later Get could take for a good answer.
TEST_F(HttpRequestTest, AnythingButStatus200FailsWithNoBytesAndNoFile) {
    std::vector<std::string> urls = {server.base() + "/s204", server.base() + "/s206", server.base() + "/s301",
                                     server.base() + "/s404",
                                     "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/x"};
    for (auto& url : urls) {
        Answer a;
        auto r = Make(a);
        r->Get(url);
        ASSERT_TRUE(RunUntil([&] { return a.calls == 1; })) << url;
        EXPECT_FALSE(a.success) << url;
        EXPECT_FALSE(a.bytes.has_value()) << url;
        EXPECT_FALSE(fs::exists(HttpRequest::GetCatchFilePathOfUrl(url))) << url;
    }
    EXPECT_EQ(server.hits("/list"), 0);  // the 301 was not followed
}

// An empty 200 answer is a success, but it never serves as a cache hit: the second Get has not
// answered when it returns, and the server sees two requests.
TEST_F(HttpRequestTest, AnEmptyCacheFileIsFetchedAgain) {
    std::string url = server.base() + "/empty";
    Answer a;
    auto r = Make(a);
    r->Get(url);
    ASSERT_TRUE(RunUntil([&] { return a.calls == 1; }));
    EXPECT_TRUE(a.success);
    Answer b;
    auto again = Make(b);
    again->Get(url);
    EXPECT_EQ(b.calls, 0);
    ASSERT_TRUE(RunUntil([&] { return b.calls == 1; }));
    EXPECT_EQ(server.hits("/empty"), 2);
}

TEST_F(HttpRequestTest, NoCacheReadOrWrittenWhenSwitchedOffOrOnOtherPlatforms) {
    // The last column is the expected outcome. The cache needs the switch on and one of Android,
    // iOS or Windows Store, and the mini-program flag turns it off even when the Android flag is
    // set.
    struct Case {
        const char* name;
        bool enable, android, ios, uwp, mini, cached;
    } cases[] = {{"cacheoff", false, true, false, false, false, false},
                 {"desktop", true, false, false, false, false, false},
                 {"miniprogram", true, true, false, false, true, false},
                 {"android", true, true, false, false, false, true},
                 {"ios", true, false, true, false, false, true},
                 {"winstore", true, false, false, true, false, true}};
    int expectedHits = 0;
    for (auto& c : cases) {
        Platform2::isAndroid = c.android;
        Platform2::isiOS = c.ios;
        Platform2::isWinUWP = c.uwp;
        Platform2::isMiniProgram = c.mini;
        // The query gives each case a cache file of its own, while the server still counts the
        // hits under "/list".
        std::string url = server.base() + "/list?" + c.name;
        for (int round = 0; round < 2; ++round) {
            Answer a;
            auto r = Make(a);
            r->isEnableCache = c.enable;
            EXPECT_EQ(r->EnableReadFromCache(), c.cached) << c.name;
            r->Get(url);
            // The first round fills the file and the second reads it. The three cached cases cost
            // one hit each and the three others two, nine in total.
            bool fromFile = c.cached && round == 1;
            EXPECT_EQ(a.calls, fromFile ? 1 : 0) << c.name;
            ASSERT_TRUE(RunUntil([&] { return a.calls == 1; })) << c.name;
            EXPECT_EQ(r->isReadFromCatch, fromFile) << c.name;
            if (!fromFile) ++expectedHits;
        }
        EXPECT_EQ(fs::exists(HttpRequest::GetCatchFilePathOfUrl(url)), c.cached) << c.name;
        Platform2::isAndroid = true;
        Platform2::isiOS = Platform2::isWinUWP = Platform2::isMiniProgram = false;
    }
    EXPECT_EQ(server.hits("/list"), expectedHits);
}

// Addresses can differ in case alone, and sharing one file would answer one of them with the
// other's content.
TEST_F(HttpRequestTest, UrlsDifferingInCaseGetTheirOwnFiles) {
    EXPECT_NE(HttpRequest::GetCatchFilePathOfUrl("http://a/X"), HttpRequest::GetCatchFilePathOfUrl("http://a/x"));
}

TEST_F(HttpRequestTest, ASceneChangeBeforeTheAnswerAbortsAndNothingAnswers) {
    Answer a;
    auto r = Make(a);
    r->Get(server.base() + "/list");
    // The object goes before any frame has run, so no answer can have been delivered yet.
    engine::Destroy(engine::Engine::Get().FindObject("Http"));
    Frames(10);
    EXPECT_EQ(a.calls, 0);
    // Silence alone could also mean that an answer was dropped on arrival; the zero shows that the
    // transfer itself has ended.
    EXPECT_EQ(engine::WebRequest::inFlight(), 0);
}

TEST_F(HttpRequestTest, ARequestDroppedBeforeItsAnswerIsNotCalledBack) {
    Answer a;
    auto r = Make(a);
    r->Get(server.base() + "/list");
    // The transfer goes on without its request. The wait ends when the "Http" object has gone, and
    // as `a` is still alive, a late callback would be counted.
    r.reset();
    ASSERT_TRUE(RunUntil([&] { return !HttpObjectExists(); }));
    EXPECT_EQ(a.calls, 0);
}

TEST_F(HttpRequestTest, PackagedFilesAreReadThroughAFileAddress) {
    Asset("data/a.json", "{\"a\":1}");
    Answer a;
    auto r = Make(a);
    // With the cache off, the bytes have to come through the file address itself.
    r->isEnableCache = false;
    r->Get(HttpRequest::GetWebUrlOfAsset("data/a.json"));
    ASSERT_TRUE(RunUntil([&] { return a.calls == 1; }));
    EXPECT_TRUE(a.success);
    EXPECT_EQ(a.bytes.value_or(""), "{\"a\":1}");
}

TEST_F(HttpRequestTest, VersionClientQueuesASecondRequestBehindTheFirst) {
    server.Answer("/v", 200, "1.2.3");
    server.Answer("/w", 200, "2.0.0");
    std::vector<std::string> answers;
    // The client is the component that the fixture put on `host`.
    auto* v = HttpAppVersion::main();
    ASSERT_NE(v, nullptr);
    v->Get(server.base() + "/v", [&](bool ok, const HttpBytes& b) {
        answers.push_back("first " + b.value_or("-"));
        // This runs inside the first action, so the second request may leave only after the first
        // has been answered.
        EXPECT_EQ(server.hits("/w"), 0);  // the second waited
    });
    v->Get(server.base() + "/w", [&](bool ok, const HttpBytes& b) { answers.push_back("second " + b.value_or("-")); });
    // The request under way is not counted as waiting.
    EXPECT_EQ(v->waiting(), 1u);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"first 1.2.3", "second 2.0.0"}));
    // A few more frames would reveal an action that is called twice.
    Frames(3);
    EXPECT_EQ(answers.size(), 2u);
    // The fixture poses as Android, where HttpRequest caches by default, yet this client leaves no
    // file, so a version is asked for anew each time.
    EXPECT_FALSE(fs::exists(HttpRequest::GetCatchFilePathOfUrl(server.base() + "/v")));

    // An action that asks again is served after the ones already waiting; a
    // failing answer is (false, no bytes).
    answers.clear();
    std::string dead = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/v";
    v->Get(dead, [&](bool ok, const HttpBytes& b) {
        answers.push_back(std::string(ok ? "ok " : "fail ") + b.value_or("-"));
        // This Get is issued while "/w" is already waiting, so it joins the end of the queue and
        // the answers come as fail, queued, again. A failure must not stop the queue either.
        v->Get(server.base() + "/v", [&](bool, const HttpBytes& b2) { answers.push_back("again " + b2.value_or("-")); });
    });
    v->Get(server.base() + "/w", [&](bool, const HttpBytes& b) { answers.push_back("queued " + b.value_or("-")); });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"fail -", "queued 2.0.0", "again 1.2.3"}));
}

TEST_F(HttpRequestTest, VersionClientGoneWithItsSceneAnswersNothing) {
    server.Answer("/v", 200, "1.2.3");
    int answers = 0;
    HttpAppVersion::main()->Get(server.base() + "/v", [&](bool, const HttpBytes&) { ++answers; });
    HttpAppVersion::main()->Get(server.base() + "/v", [&](bool, const HttpBytes&) { ++answers; });
    // One request is under way and one is waiting; destroying the client's object has to drop
    // both.
    engine::Destroy(host);
    Frames(10);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(engine::WebRequest::inFlight(), 0);
}

TEST_F(HttpRequestTest, ASceneLoadTakesTheRunnerAndAbortsItsTransfer) {
    Answer a;
    auto r = Make(a);
    r->Get(server.base() + "/list");
    ASSERT_TRUE(HttpObjectExists());
    // The new scene's function creates nothing, so an "Http" object found after the load could
    // only be the old one.
    engine::Engine::Get().RegisterScene("NextScene", -1, [] {});
    ASSERT_TRUE(engine::Engine::Get().LoadScene("NextScene"));
    EXPECT_FALSE(HttpObjectExists());
    Frames(10);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(engine::WebRequest::inFlight(), 0);
}

TEST_F(HttpRequestTest, PostsSendTheirBodyAsItIs) {
    std::vector<std::string> got;
    auto record = [&](bool ok, const HttpBytes& b) { got.push_back(std::string(ok ? "ok " : "fail ") + b.value_or("-")); };
    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after "raw".
    HttpManager::main()->Post(server.base() + "/echo", std::string("raw\0bytes", 9), record);
    HttpManager::main()->Post(server.base() + "/s404", "x", record);
    EXPECT_TRUE(HttpObjectExists());
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    // Both posts run at once and may finish in either order. Sorted, "fail -" comes before "ok ".
    std::sort(got.begin(), got.end());
    // The length of 37 is 3 for "ok ", 9 for the body, 1 for the bar and 24 for the content type.
    EXPECT_EQ(got, (std::vector<std::string>{"fail -", std::string("ok raw\0bytes|application/octet-stream", 37)}));
    Frames(2);
    EXPECT_FALSE(HttpObjectExists());

    // WebRequestPost: the text with its content type; (false, the error) on a
    // failure; the runner's object stays.
    auto* runner = host->AddComponent<HttpRequestRunner>();
    std::vector<std::pair<bool, std::string>> posts;
    // Here the routine is started on a runner that sits on `host`, so its end must not take the
    // object along. Failures hand over an error text in place of the body.
    auto post = [&](const std::string& url) {
        runner->StartRoutine(runner->WebRequestPost(url, "{\"a\":1}", "application/json",
                                                    [&](bool ok, const std::string& t) { posts.push_back({ok, t}); }));
    };
    post(server.base() + "/echo");
    post(server.base() + "/s404");
    post("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/echo");
    ASSERT_TRUE(RunUntil([&] { return posts.size() == 3; }));
    // Pairs sort by their flag first, so the two failures take places 0 and 1 and the success
    // place 2, whatever order they finished in.
    std::sort(posts.begin(), posts.end());
    EXPECT_FALSE(posts[0].first);
    EXPECT_FALSE(posts[0].second.empty());
    EXPECT_FALSE(posts[1].first);
    EXPECT_FALSE(posts[1].second.empty());
    EXPECT_EQ(posts[2], (std::pair<bool, std::string>{true, "{\"a\":1}|application/json"}));
    EXPECT_TRUE(runner->alive());
}

// A masked value ends at the next "&" or at the "#", and the parameter's name stays readable.
// Parameters such as `channel` and `appid` pass unchanged, so the log still tells requests apart.
TEST(HttpLogTest, SecretsInAddressesAreRedacted) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"https://h/p?sign=abc&t=1", "https://h/p?sign=***&t=1"},
                 {"https://h/p?a=1&access_token=T#f", "https://h/p?a=1&access_token=***#f"},
                 {"https://h/p?client_secret=S", "https://h/p?client_secret=***"},
                 {"https://h/p", "https://h/p"},
                 {"https://h/AppVersion?type=get&channel=xiaomi&appid=1", "https://h/AppVersion?type=get&channel=xiaomi&appid=1"}};
    for (auto& c : cases) EXPECT_EQ(HttpLog::RedactUrl(c.in), c.out);
}

// The body is parsed and written out again with its keys sorted, which is why `grant_type` moves
// to the end. Masking reaches into nested arrays and objects. Text that is not JSON cannot be
// masked by key, so just its size is logged: "token=abc&x=1" gives 13 bytes.
TEST(HttpLogTest, SecretsInBodiesAreRedacted) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"{\"grant_type\":\"client_credentials\",\"client_id\":\"id\",\"client_secret\":\"S\"}",
                  "{\"client_id\":\"id\",\"client_secret\":\"***\",\"grant_type\":\"client_credentials\"}"},
                 {"{\"data\":[{\"sign\":\"x\",\"accessToken\":\"y\",\"v\":1}]}",
                  "{\"data\":[{\"accessToken\":\"***\",\"sign\":\"***\",\"v\":1}]}"},
                 {"token=abc&x=1", "(13 bytes, not JSON)"},
                 {"", "(0 bytes, not JSON)"}};
    for (auto& c : cases) EXPECT_EQ(HttpLog::RedactBody(c.in), c.out) << c.in;
}

}  // namespace
