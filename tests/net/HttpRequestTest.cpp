#include "net/HttpRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NetTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "foundation/Common.h"
#include "net/HttpLog.h"
#include "net/MD5VantorSDK.h"

namespace {

namespace fs = std::filesystem;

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
        server.OnGet("/s301", [](const httplib::Request&, httplib::Response& res) {
            res.status = 301;
            res.set_header("Location", "/list");
        });
        ASSERT_TRUE(server.Start());
    }
    // A request whose callback and action both record into `a`.
    std::unique_ptr<HttpRequest> Make(Answer& a) {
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
    EXPECT_EQ(fs::path(file).filename().string(), MD5VantorSDK::GetMD5(url));
    EXPECT_EQ(fs::path(file).parent_path().filename().string(), "AppCache");
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "[1,2,3]");
    Frames(2);
    EXPECT_FALSE(HttpObjectExists());  // the runner destroyed its object

    Answer b;
    auto again = Make(b);
    again->Get2(url, [&b](bool ok, const HttpBytes& bytes) { b.order.push_back(ok ? "action-ok" : "action-fail"); });
    EXPECT_EQ(b.calls, 1);  // before Get returned
    EXPECT_TRUE(again->isReadFromCatch);
    EXPECT_EQ(b.bytes.value_or(""), "[1,2,3]");
    EXPECT_EQ((std::vector<std::string>{"callback", "action-ok"}), b.order);
    EXPECT_FALSE(HttpObjectExists());
    Frames(3);
    EXPECT_EQ(server.hits("/list"), 1);

    Common::CleanCache();  // what the scene root does at every start
    Answer c;
    auto third = Make(c);
    third->Get(url);
    EXPECT_EQ(c.calls, 0);
    ASSERT_TRUE(RunUntil([&] { return c.calls == 1; }));
    EXPECT_EQ(server.hits("/list"), 2);
}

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
    struct Case {
        const char* name;
        bool enable, android, mini;
    } cases[] = {{"cacheoff", false, true, false}, {"desktop", true, false, false}, {"miniprogram", true, true, true}};
    int expectedHits = 0;
    for (auto& c : cases) {
        Platform2::isAndroid = c.android;
        Platform2::isMiniProgram = c.mini;
        std::string url = server.base() + "/list?" + c.name;
        for (int round = 0; round < 2; ++round) {
            Answer a;
            auto r = Make(a);
            r->isEnableCache = c.enable;
            r->Get(url);
            EXPECT_EQ(a.calls, 0) << c.name;
            ASSERT_TRUE(RunUntil([&] { return a.calls == 1; })) << c.name;
            EXPECT_FALSE(r->isReadFromCatch) << c.name;
            ++expectedHits;
        }
        Platform2::isAndroid = true;
        Platform2::isMiniProgram = false;
        EXPECT_FALSE(fs::exists(HttpRequest::GetCatchFilePathOfUrl(url))) << c.name;
    }
    EXPECT_EQ(server.hits("/list"), expectedHits);
}

TEST_F(HttpRequestTest, UrlsDifferingInCaseGetTheirOwnFiles) {
    EXPECT_NE(HttpRequest::GetCatchFilePathOfUrl("http://a/X"), HttpRequest::GetCatchFilePathOfUrl("http://a/x"));
}

TEST_F(HttpRequestTest, ASceneChangeBeforeTheAnswerAbortsAndNothingAnswers) {
    Answer a;
    auto r = Make(a);
    r->Get(server.base() + "/list");
    engine::Destroy(engine::Engine::Get().FindObject("Http"));
    Frames(10);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(engine::WebRequest::inFlight(), 0);
}

TEST_F(HttpRequestTest, ARequestDroppedBeforeItsAnswerIsNotCalledBack) {
    Answer a;
    auto r = Make(a);
    r->Get(server.base() + "/list");
    r.reset();
    ASSERT_TRUE(RunUntil([&] { return !HttpObjectExists(); }));
    EXPECT_EQ(a.calls, 0);
}

TEST_F(HttpRequestTest, PackagedFilesAreReadThroughAFileAddress) {
    Asset("data/a.json", "{\"a\":1}");
    Answer a;
    auto r = Make(a);
    r->isEnableCache = false;
    r->Get(HttpRequest::GetWebUrlOfAsset("data/a.json"));
    ASSERT_TRUE(RunUntil([&] { return a.calls == 1; }));
    EXPECT_TRUE(a.success);
    EXPECT_EQ(a.bytes.value_or(""), "{\"a\":1}");
}

TEST_F(HttpRequestTest, VersionClientRunsOneRequestAtATimeAndAnswersEachCaller) {
    server.Answer("/v", 200, "1.2.3");
    server.Answer("/w", 500, "");
    std::vector<std::string> first, second;
    auto* v = HttpAppVersion::main();
    ASSERT_NE(v, nullptr);
    v->Get(server.base() + "/v", [&](bool ok, const HttpBytes& b) { first.push_back(b.value_or("-")); });
    v->Get(server.base() + "/w", [&](bool ok, const HttpBytes& b) {
        EXPECT_EQ(first.size(), 1u);  // the second waited for the first
        second.push_back(b.value_or("-"));
    });
    ASSERT_TRUE(RunUntil([&] { return second.size() == 1; }));
    EXPECT_EQ(first, (std::vector<std::string>{"1.2.3"}));
    EXPECT_EQ(second, (std::vector<std::string>{"-"}));
    EXPECT_FALSE(fs::exists(HttpRequest::GetCatchFilePathOfUrl(server.base() + "/v")));
}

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

}  // namespace
