// Messages, the clock, the random source, the host services (language, quit,
// links), logging and the main-thread dispatcher.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <map>
#include <set>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

// Exercises services that mostly keep process-wide state: message delivery, logging, the clock,
// the random source, host settings and the main-thread queue. Receiver registers a message handler
// and records what arrives, with a hook to act in the middle of a delivery. Tests for refused
// input check both the return value and the error collected by the fixture. Where a test installs
// a callback that refers to its own locals, or changes a setting others may read, it often puts
// the old state back at the end. Stepping the engine moves the virtual clock and drains the queue.
class Receiver : public Component {
    ENGINE_COMPONENT(Receiver)
public:
    std::vector<std::string> got;
    std::function<void()> alsoDo;
    // Handlers are registered in Awake, so a message can be delivered right after AddComponent,
    // without a frame in between. The argument is stored before the hook runs.
    void Awake() override {
        RegisterMessage("OnResult", [this](const std::string& arg) {
            got.push_back(arg);
            if (alsoDo) alsoDo();
        });
    }
};

class ServicesTest : public coretest::CoreTest {};

}  // namespace

// ---------------------------------------------------------------- messages

TEST_F(ServicesTest, MessagesReachOnlyRegisteredHandlers) {
    auto* go = GameObject::Create("Bridge");
    auto* r1 = go->AddComponent<Receiver>();
    auto* r2 = go->AddComponent<Receiver>();
    EXPECT_TRUE(eng().SendMessage("Bridge", "OnResult", "BuyDidFinish"));
    EXPECT_EQ(r1->got, (std::vector<std::string>{"BuyDidFinish"}));
    EXPECT_EQ(r2->got, (std::vector<std::string>{"BuyDidFinish"}));
    EXPECT_TRUE(errors.empty());

    struct Case {
        const char* object;
        const char* method;
    } dropped[] = {{"Bridge", "Unknown"}, {"Nobody", "OnResult"}, {"", "OnResult"}};
    // Each dropped message must give false and exactly one error, whether the object or the method
    // is unknown.
    for (auto& c : dropped) {
        errors.clear();
        EXPECT_FALSE(eng().SendMessage(c.object, c.method, "x")) << c.object << "." << c.method;
        EXPECT_EQ(errors.size(), 1u) << c.object << "." << c.method;
    }
    // An inactive object does not receive messages.
    go->SetActive(false);
    errors.clear();
    EXPECT_FALSE(eng().SendMessage("Bridge", "OnResult", "late"));
    EXPECT_EQ(errors.size(), 1u);
    // Still the one message from the start, so the late one did not slip through despite the false
    // result.
    EXPECT_EQ(r1->got.size(), 1u);
}

// Outside text in a log line: control and bidirectional characters escaped,
// bytes that are not UTF-8 shown as numbers, long values cut with their length.
TEST_F(ServicesTest, LogQuoteKeepsOutsideTextOnOneSafeLine) {
    // The limit is 200 bytes of input, and a cut value ends with its full length. With 199 letters
    // one byte is left, too few for a character of three, so it is dropped and the note says 202
    // bytes. Readable text outside ASCII passes unchanged. One literal is split in two because the
    // digits after it would otherwise be read as part of the hex escape.
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"OnResult", "OnResult"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1B[2J\\x1B]0;owned\\x07"},
        {"a\nb\r\tc\x7f", "a\\x0Ab\\x0D\\x09c\\x7F"},
        {"x\xE2\x80\xAEy", "x\\u{202E}y"},
        {"\xC2\x9B" "31m", "\\u{009B}31m"},
        {"\xFF\xC0\xAF", "\\xFF\\xC0\\xAF"},
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},
        {std::string(300, 'a'), std::string(200, 'a') + "... (300 bytes)"},
        // A character cut by the limit is left out whole.
        {std::string(199, 'a') + "\xE4\xB8\xAD", std::string(199, 'a') + "... (202 bytes)"},
    };
    for (auto& c : cases) EXPECT_EQ(Log::Quote(c.in), c.out) << c.in;

    // As the message and link logs use it.
    errors.clear();
    EXPECT_FALSE(eng().SendMessage("Nobody", "On\x1b[31mResult", "x"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].find('\x1b'), std::string::npos) << errors[0];
    errors.clear();
    // 3 << 20 is 3145728, and the 20 characters before it make the 3145748 bytes in the log line,
    // while the line itself stays under 500.
    EXPECT_FALSE(Application::OpenURL("https://example.com/" + std::string(3 << 20, 'a')));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_LT(errors[0].size(), 500u);
    EXPECT_NE(errors[0].find("(3145748 bytes)"), std::string::npos) << errors[0];

    // The terminal gets no control bytes from any line, quoted or not.
    Log::SetSink(nullptr);
    // Empties the stream before descriptor 2 is switched, so earlier text does not end up in the
    // pipe.
    fflush(stderr);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Keeps a second handle on the real stderr, needed to put it back afterwards.
    const int saved = ::dup(2);
    ::dup2(fds[1], 2);
    // The length of 13 is given because the text holds a zero byte, where a plain C string would
    // end.
    Log::Error(std::string("raw \x1b[2J\0end\r", 13));
    // The line has to be written out while descriptor 2 still points to the pipe.
    fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(fds[1]);
    char buf[256];
    // By now both write ends are closed, so if nothing was logged the read returns 0 instead of
    // blocking.
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    ::close(fds[0]);
    // The carriage return from the text is escaped, while the newline that ends the log line stays
    // real. A failed read counts as no text.
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "error: raw \\x1B[2J\\x00end\\x0D\n");
}

TEST_F(ServicesTest, MessageHandlerDestroyingALaterReceiverStopsItsDelivery) {
    auto* go = GameObject::Create("Bridge");
    auto* r1 = go->AddComponent<Receiver>();
    auto* r2 = go->AddComponent<Receiver>();
    // r1 comes first in the delivery, so r2 is destroyed while its own turn is still ahead.
    r1->alsoDo = [r2] { Destroy(r2); };
    // True because r1 handled the message, even though r2 no longer gets it.
    EXPECT_TRUE(eng().SendMessage("Bridge", "OnResult", "a"));
    // Read before the step below, since a destroyed component may be freed once a frame has run.
    EXPECT_TRUE(r2->got.empty()) << "a destroyed component must not receive the message";
    eng().Step(0.1f);
}

// ---------------------------------------------------------------- clock

TEST_F(ServicesTest, VirtualClockStartsAtTheSetMomentAndAdvancesWithFrames) {
    ASSERT_TRUE(Clock::SetVirtualIso("2024-02-28T23:59:30", 0));
    EXPECT_TRUE(Clock::isVirtual());
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2024-02-28T23:59:30");
    // Runs 45 s in frames of 0.5 s: 23:59:30 plus 45 s is 00:00:15 on the next day. In a leap year
    // that is February 29, day 31 + 29 = 60.
    eng().Advance(45.0, 0.5f);
    DateTime t = Clock::UtcNow();
    EXPECT_EQ(t.ToIso(), "2024-02-29T00:00:15");  // leap day
    EXPECT_EQ(t.dayOfYear, 60);
    EXPECT_EQ(t.dayOfWeek, 4);  // a Thursday
    Clock::UseSystem();
    EXPECT_FALSE(Clock::isVirtual());
    EXPECT_GT(Clock::UtcNow().year, 2020);
}

TEST_F(ServicesTest, VirtualClockDoesNotRunBackwardsOnEngineReset) {
    ASSERT_TRUE(Clock::SetVirtualIso("2024-06-01T12:00:00"));
    eng().Advance(10.0, 0.5f);
    int64_t before = Clock::UtcNowMillis();
    eng().Reset();
    // Reset must not drop the 10 s already passed; with one more second the clock stands 11 s
    // after its start, not 1 s.
    EXPECT_GE(Clock::UtcNowMillis(), before);
    eng().Advance(1.0, 0.5f);
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2024-06-01T12:00:11");
}

TEST_F(ServicesTest, LocalTimeUsesTheOffsetAcrossDayBoundaries) {
    // Offsets are minutes added to UTC: 330 is 5 h 30 min, so 20:00 becomes 01:30 on the next day.
    // Weekdays count from 0 for Sunday, days of the year from 1.
    struct Case {
        const char* utc;
        int offsetMinutes;
        const char* local;
        int dayOfWeek;
        int dayOfYear;
    } cases[] = {
        {"2024-01-01T00:30:00", -60, "2023-12-31T23:30:00", 0, 365},   // back into last year
        {"2023-12-31T22:00:00", 180, "2024-01-01T01:00:00", 1, 1},     // forward into the new year
        {"2024-02-28T20:00:00", 330, "2024-02-29T01:30:00", 4, 60},    // India, leap day
        {"2023-02-28T20:00:00", 330, "2023-03-01T01:30:00", 3, 60},    // no leap day
        {"2024-12-31T12:00:00", 0, "2024-12-31T12:00:00", 2, 366},     // last day of a leap year
        {"1970-01-01T00:00:00", -1, "1969-12-31T23:59:00", 3, 365},    // before the epoch
        {"2000-03-01T00:00:00", 0, "2000-03-01T00:00:00", 3, 61},      // 2000 is a leap year
        {"2100-03-01T00:00:00", 0, "2100-03-01T00:00:00", 1, 60},      // 2100 is not
    };
    for (auto& c : cases) {
        ASSERT_TRUE(Clock::SetVirtualIso(c.utc, c.offsetMinutes)) << c.utc;
        EXPECT_EQ(Clock::LocalOffsetMinutes(), c.offsetMinutes);
        DateTime l = Clock::LocalNow();
        EXPECT_EQ(l.ToIso(), c.local) << c.utc;
        EXPECT_EQ(l.dayOfWeek, c.dayOfWeek) << c.utc;
        EXPECT_EQ(l.dayOfYear, c.dayOfYear) << c.utc;
        EXPECT_EQ(Clock::UtcNow().ToIso(), c.utc);
        // The offset changes only the calendar fields; local and UTC time name the same instant.
        EXPECT_EQ(l.epochMillis, Clock::UtcNowMillis());
    }
}

TEST_F(ServicesTest, IsoParsing) {
    // Date and time may be joined by T or a space, a final Z is allowed, and a date alone means
    // midnight. A time needs hours, minutes and seconds, fields have fixed widths, and nothing may
    // follow. One day after the epoch is 24 * 3600 * 1000 = 86400000.
    struct Case {
        const char* text;
        bool ok;
        int64_t millis;
    } cases[] = {
        {"1970-01-01T00:00:00", true, 0},
        {"1970-01-02", true, 86400000},
        {"2024-02-29T10:20:30", true, 1709202030000},
        {"2024-02-29 10:20:30", true, 1709202030000},
        {"2024-02-29T10:20:30Z", true, 1709202030000},
        {"", false, 0},
        {"garbage", false, 0},
        {"2024-13-01T00:00:00", false, 0},
        {"2024-00-10", false, 0},
        {"2023-02-29", false, 0},         // not a leap year
        {"2024-04-31", false, 0},         // April has 30 days
        {"2024-01-01T24:00:00", false, 0},
        {"2024-01-01T10:60:00", false, 0},
        {"2024-01-01T10:00:61", false, 0},
        {"2024-01-01T10", false, 0},      // hour without minutes
        {"2024-01-01T10:00", false, 0},
        {"2024-01-01Tjunk", false, 0},
        {"2024-01-01T10:00:00junk", false, 0},
        {"2024-01-01 trailing", false, 0},
        {" 2024-01-01", false, 0},
        {"2024-1-1", false, 0},
        {"-2024-01-01", false, 0},
    };
    for (auto& c : cases) {
        // Starts at a value no row expects, so a parser that reports success without writing a
        // result fails even where 0 is right.
        int64_t ms = -1;
        EXPECT_EQ(Clock::ParseIso(c.text, ms), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(ms, c.millis) << c.text;
        }
    }
    // A malformed moment leaves the clock as it was.
    Clock::UseSystem();
    // The text has the right shape but names a day that does not exist, so the clock must stay on
    // system time.
    EXPECT_FALSE(Clock::SetVirtualIso("2024-02-30"));
    EXPECT_FALSE(Clock::isVirtual());
}

// ---------------------------------------------------------------- random

TEST_F(ServicesTest, RandomIntRangeExcludesMax) {
    // A fixed seed makes the draws the same on each run, so the coverage check below cannot fail
    // by chance.
    Random::InitState(7);
    struct Case {
        int lo, hi;
    } cases[] = {{0, 2}, {1, 20}, {-5, 5}, {3, 4}};
    for (auto c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        // Each value in the range must turn up: 1 to 20 gives 19 different values, and 3 to 4
        // gives just 3.
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo) << c.lo << ".." << c.hi;
    }
    // Empty or reversed ranges give the minimum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The width of this range, 4294967295, does not fit a signed 32-bit integer and has to be
    // computed in a wider type.
    int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST_F(ServicesTest, RandomFloatRangeIncludesBothEnds) {
    Random::InitState(11);
    // The ranges strain rounding: the width from -FLT_MAX to FLT_MAX overflows a float, and in a
    // narrow or uneven range a rounded result can land past the upper end.
    struct Case {
        float lo, hi;
    } cases[] = {{0, 1}, {10, 15}, {0.1f, 0.7f}, {-FLT_MAX, FLT_MAX}, {90, 180}, {1e-8f, 2e-8f}};
    for (auto c : cases) {
        for (int i = 0; i < 5000; ++i) {
            float v = Random::Range(c.lo, c.hi);
            ASSERT_TRUE(v >= c.lo && v <= c.hi) << v << " outside " << c.lo << ".." << c.hi;
        }
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 100; ++i) {
        float v = Random::Value();
        ASSERT_TRUE(v >= 0 && v <= 1);
    }
}

TEST_F(ServicesTest, RandomSeedRepeatsTheSequence) {
    // Mixes whole and fractional draws, so the seed has to reset the source behind both kinds of
    // Range.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i) v.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Range(0.f, 1.f));
        return v;
    };
    Random::InitState(42);
    auto a = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), a);
    Random::InitState(43);
    EXPECT_NE(draw(), a);
}

// ---------------------------------------------------------------- host

TEST_F(ServicesTest, OpenUrlAcceptsOnlyWebAndStoreLinks) {
    std::vector<std::string> opened;
    // Records the links instead of opening them, and refers to a local list.
    Application::SetUrlOpener([&opened](const std::string& u) { opened.push_back(u); });
    // Schemes match without regard to case and need a host after them. User names, backslashes,
    // spaces, control and direction characters, malformed UTF-8 and percent signs in the host are
    // refused, as is a port that is missing after its colon, not a number or as large as 99999.
    // The limit is 2048 bytes: 20 + 2028 passes and one more fails. The row with a zero byte gives
    // its length of 21 so the byte is kept.
    struct Case {
        std::string url;
        bool ok;
    } cases[] = {
        {"http://example.com/a?b=c", true},
        {"https://example.com", true},
        {"market://details?id=com.example.app", true},
        {"HTTP://EXAMPLE.COM", true},
        {"HttpS://example.com/x", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"HTTP:", false},
        {"http:", false},
        {"https://", false},
        {"market://", false},
        {"ftp://example.com", false},
        {"intent://scan#Intent;end", false},
        {"example.com", false},
        {"://example.com", false},
        {" http://example.com", false},
        {"http://example.com/a b", false},
        {"http://example.com/\n$(reboot)", false},
        {std::string("http://example.com/\0x", 21), false},
        {"httpx://example.com", false},
        {"data:text/html,hi", false},
        {"http://:80", false},
        {"http://:80/path", false},
        {"https://@evil.com", false},
        {"https://user:pw@example.com/", false},
        {"http://\\\\evil.com", false},
        {"http://example.com\\@evil.com", false},
        {"https://example.com/\xE2\x80\xAEgpj.exe", false},  // right-to-left override
        {"https://example.com/\xE2\x81\xA6x", false},        // left-to-right isolate
        {"https://example.com/\xC2\x85", false},              // a C1 control
        {"https://example.com/\xFF", false},
        {"https://example.com/\xC0\xAF", false},  // an overlong "/"
        {"https://example.com/\xE4\xB8\xAD", true},
        {"https://example.com:8080/x", true},
        {"https://example.com:/x", false},
        {"https://example.com:99999/x", false},
        {"https://example.com:8o/x", false},
        {"http://[::1]:8080/", true},
        {"http://[::1/", false},
        {"http://exa%6dple.com/", false},
        {"https://example.com/" + std::string(2048 - 20, 'a'), true},
        {"https://example.com/" + std::string(2048 - 19, 'a'), false},
    };
    for (auto& c : cases) {
        errors.clear();
        opened.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.ok) << "'" << c.url << "'";
        // An accepted link reaches the opener exactly once; a refused one never does and leaves an
        // error instead.
        EXPECT_EQ(opened.size(), c.ok ? 1u : 0u) << c.url;
        EXPECT_EQ(errors.empty(), c.ok) << c.url;
        if (c.ok) {
            // The link is kept as given, with the case of its scheme unchanged.
            EXPECT_EQ(Application::lastOpenedUrl(), c.url);
        }
    }
    // The opener refers to a local list, so it must be removed before the test returns. The checks
    // above do not stop the test on failure, so this line is still reached.
    Application::SetUrlOpener(nullptr);
}

TEST_F(ServicesTest, SystemLanguageIsSettableWithinRange) {
    // The setting outlives the test, so the value found here is put back at the end.
    int before = Application::systemLanguage();
    EXPECT_GE(before, 0);
    EXPECT_LE(before, 42);
    for (int ok : {0, 10, 40, 41, 42}) {
        Application::SetSystemLanguage(ok);
        EXPECT_EQ(Application::systemLanguage(), ok);
    }
    Application::SetSystemLanguage(10);
    for (int bad : {-1, 43, 1000}) {
        errors.clear();
        Application::SetSystemLanguage(bad);
        // A value outside 0 to 42 is refused and not clamped: the 10 set before the loop stays.
        EXPECT_EQ(Application::systemLanguage(), 10) << bad;
        EXPECT_FALSE(errors.empty()) << bad;
    }
    // Region and script decide between 40 and 41 for zh: CN gives 40, while TW, HK and Hant give
    // 41. Either separator works, case is ignored, an encoding or modifier after the region has no
    // effect, and an unknown language gives 42.
    struct Case {
        const char* locale;
        int language;
    } locales[] = {{"zh_CN.UTF-8", 40}, {"zh_TW", 41}, {"zh_HK.UTF-8", 41}, {"en_US.UTF-8", 10}, {"C", 10},
                   {"", 10},           {"de_DE@euro", 15}, {"ja_JP", 22}, {"xx_YY", 42},
                   {"en-US", 10},      {"zh-Hant-TW", 41}, {"zh-CN", 40}, {"pt-BR", 28}, {"ZH_cn", 40}};
    for (auto& l : locales) EXPECT_EQ(Application::LanguageFromLocale(l.locale), l.language) << l.locale;
    Application::SetSystemLanguage(before);
}

TEST_F(ServicesTest, QuitIsRecorded) {
    // Clears a request that may be left from elsewhere, so the first check means something.
    Application::ClearQuit();
    EXPECT_FALSE(Application::quitRequested());
    // Quit just records the request, so the process runs on and the host loop has to look at the
    // flag.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::ClearQuit();
}

TEST_F(ServicesTest, DebugSwitchSilencesDebugLinesOnly) {
    Log::SetDebugEnabled(false);
    Log::Debug("hidden");
    Log::Warning("warned");
    Log::Error("failed");
    EXPECT_TRUE(debug.empty());
    EXPECT_EQ(warnings, (std::vector<std::string>{"warned"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"failed"}));
    // Switching debug lines back on also keeps later tests from losing theirs.
    Log::SetDebugEnabled(true);
    Log::Debug(Log::Cat("shown ", 3));
    EXPECT_EQ(debug, (std::vector<std::string>{"shown 3"}));
}

TEST_F(ServicesTest, SinkThatLogsDoesNotDeadlock) {
    int seen = 0;
    // Holding a lock while the sink runs would hang on the inner call. That line bypasses the
    // sink, so seen stays at 1.
    Log::SetSink([&seen](LogLevel, const std::string& line) {
        ++seen;
        if (line == "outer") Log::Error("inner (goes to stderr)");
    });
    Log::Error("outer");
    EXPECT_EQ(seen, 1);
}

// ---------------------------------------------------------------- main thread

TEST_F(ServicesTest, MainThreadRunsPostedActionsInOrderAtTheNextFrame) {
    std::vector<int> ran;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([w, &ran] {
            // ran needs no lock: the workers only post, and the actions that write to it run
            // later, inside Step on this thread.
            for (int i = 0; i < 50; ++i) MainThread::Post([w, i, &ran] { ran.push_back(w * 1000 + i); });
        });
    // Waits until each post is done, so the count of 4 * 50 = 200 is final.
    for (auto& t : workers) t.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MainThread::Pending(), 200u);
    eng().Step(0.1f);
    ASSERT_EQ(ran.size(), 200u);
    // Each thread's actions keep their order.
    std::map<int, int> last;
    for (int v : ran) {
        // Splits the number back into worker and action: 3007 is action 7 of worker 3. How the
        // workers mix with each other is left open.
        int w = v / 1000, i = v % 1000;
        if (last.count(w)) {
            EXPECT_GT(i, last[w]);
        }
        last[w] = i;
    }
    // An action posted while draining waits for the next frame; a throwing
    // action is logged and the rest still run.
    int later = 0;
    MainThread::Post([&later] { MainThread::Post([&later] { ++later; }); });
    MainThread::Post([] { throw std::runtime_error("bad action"); });
    // An int is not a std::exception, so the queue has to catch any type for the next action to
    // run.
    MainThread::Post([] { throw 5; });
    MainThread::Post([&later] { later += 10; });
    eng().Step(0.1f);
    // The nested post has not run yet, or this would be 11; the two throwing actions did not stop
    // the one adding 10.
    EXPECT_EQ(later, 10);
    EXPECT_TRUE(ErrorContains("bad action"));
    eng().Step(0.1f);
    EXPECT_EQ(later, 11);
}
