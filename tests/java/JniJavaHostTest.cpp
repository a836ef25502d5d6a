// The JNI bridge host against a real Java virtual machine embedded with
// JNI_CreateJavaVM, with the stand-in classes of tests/java/com/vantor/common
// on its class path. The same calls made through the desktop host and through
// the JNI host leave the same record.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DesktopJavaHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/jni/JniJavaHost.h"
#include "engine/prefs/Preferences.h"
#include "foundation/FoundationTestSupport.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"

namespace {

using namespace engine;
using Lines = std::vector<std::string>;

// Set once in main before the tests run, then shared by each JniJavaHost made here.
JavaVM* g_vm = nullptr;

// Java class that keeps the call record and also offers small helper methods such as echo, twice
// and fail. The helpers leave no line in the record.
const char* const kRecord = "com.vantor.common.CallRecord";

// The expectation is not fatal: if registering fails, the test is marked as failed but still gets
// its host.
std::shared_ptr<JniJavaHost> NewJniHost() {
    auto host = std::make_shared<JniJavaHost>(g_vm);
    EXPECT_TRUE(host->RegisterReplies());
    return host;
}

// The desktop record in the Java stand-ins' form: class, method, arguments,
// tab separated.
Lines DesktopLines(const std::vector<DesktopJavaHost::Call>& calls) {
    Lines out;
    for (auto& c : calls) {
        // A call without arguments gives class, tab and method with no tab at the end, for example
        // "com.vantor.common.AdVideoCommon\tshow".
        std::string line = c.className + "\t" + c.method;
        for (auto& a : c.args) line += "\t" + a;
        out.push_back(line);
    }
    return out;
}

// What the stand-ins recorded since the last look (read through the bridge
// in place, which must be the JNI host).
Lines JavaLines() {
    // Reading also empties the record on the Java side, so a second call returns only what was
    // recorded in between.
    std::string all = JavaClass::StaticString(kRecord, "take");
    Lines out;
    size_t start = 0;
    // Splits at line feeds. "a\nb\n" and "a\nb" both give two lines, and an empty record gives
    // none, because the loop stops once start reaches the end.
    while (start < all.size()) {
        size_t nl = all.find('\n', start);
        if (nl == std::string::npos) nl = all.size();
        out.push_back(all.substr(start, nl - start));
        start = nl + 1;
    }
    return out;
}

// Checks the method descriptors used to look up Java methods. Dots in class names become slashes,
// and a boxed value is a class where a plain one is a single letter: Int gives "I" but BoxedInt
// gives "Ljava/lang/Integer;". An object result without a class name is declared as
// java.lang.Object.
TEST(JniJavaHostSignature, FollowsTheArgumentsAndTheDeclaredReturn) {
    struct Case {
        JavaArgs args;
        JavaReturn ret;
        std::string returnClass, want;
    };
    JavaObject none;
    const Case cases[] = {
        {{}, JavaReturn::Void, "", "()V"},
        {{JavaArg::Text("a"), JavaArg::Int(1)}, JavaReturn::Bool, "", "(Ljava/lang/String;I)Z"},
        {{JavaArg::BoxedBool(true), JavaArg::BoxedInt(0)}, JavaReturn::Text, "",
         "(Ljava/lang/Boolean;Ljava/lang/Integer;)Ljava/lang/String;"},
        {{JavaArg::Text("f")}, JavaReturn::Bytes, "", "(Ljava/lang/String;)[B"},
        {{}, JavaReturn::Int, "", "()I"},
        {{JavaArg::Object(JavaObject(nullptr, 0, "android.database.sqlite.SQLiteDatabase")), JavaArg::Text("q")},
         JavaReturn::Object, "android.database.Cursor",
         "(Landroid/database/sqlite/SQLiteDatabase;Ljava/lang/String;)Landroid/database/Cursor;"},
        {{}, JavaReturn::Object, "", "()Ljava/lang/Object;"},
    };
    for (auto& c : cases) EXPECT_EQ(JniJavaHost::Signature(c.args, c.ret, c.returnClass), c.want);
}

// Runs each test over a fresh JNI host in the one shared virtual machine and checks afterwards
// that no reference is left. Java objects held by a test must therefore go out of scope before its
// body ends.
class JniJavaHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = NewJniHost();
        JavaBridge::SetHost(host);
        // The record lives in a static Java class and outlasts the host, so lines from an earlier
        // test would otherwise show up here. The call needs the host set just above.
        JavaClass::Static(kRecord, "clear");
    }
    void TearDown() override {
        EXPECT_EQ(host->liveReferences(), 0);
        JavaBridge::SetHost(nullptr);
        // Replies still queued would otherwise run in a later test.
        MainThread::Clear();
    }
    std::shared_ptr<JniJavaHost> host;
};

TEST_F(JniJavaHostTest, TextsBytesAndErrorsCrossTheBridge) {
    const std::string text = "Tile \xE7\x93\xA6\xE7\x89\x87 \xF0\x9F\x98\x80";  // "Tile" two Chinese signs, an emoji
    // JNI's own string form, modified UTF-8, writes an emoji as two encoded surrogates instead of
    // four plain UTF-8 bytes. An equal echo shows that the text is converted correctly in both
    // directions.
    EXPECT_EQ(JavaClass::StaticString(kRecord, "echo", {JavaArg::Text(text)}), text);
    // 4 + 1 + 2 + 1 + a surrogate pair: the emoji is two UTF-16 units in Java.
    EXPECT_EQ(JavaClass::StaticInt(kRecord, "length", {JavaArg::Text(text)}), 10);
    EXPECT_EQ(JavaClass::StaticInt(kRecord, "twice", {JavaArg::Int(-21)}), -42);
    auto bytes = JavaClass::StaticBytes(kRecord, "bytes", {JavaArg::Text(text)});
    // Fatal, because the pointer is dereferenced next. The array should hold the 16 UTF-8 bytes of
    // the text (5 + 6 + 1 + 4), not its 10 UTF-16 units.
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);

    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // Each case fails at a different stage. The "wrong return" case names a real method, but the
    // declared return type is part of the descriptor, so echo with an int result is not found. In
    // the last case 2^40 exceeds the 32 bits of a Java int and must be refused, not cut down.
    const Case cases[] = {
        {"throwing method", [] { JavaClass::StaticBool(kRecord, "fail", {JavaArg::Text("no context")}); },
         "java.lang.IllegalStateException: no context"},
        {"no such method", [] { JavaClass::StaticString(kRecord, "missing"); }, "java.lang.NoSuchMethodError"},
        {"wrong return", [] { JavaClass::StaticInt(kRecord, "echo", {JavaArg::Text("x")}); },
         "java.lang.NoSuchMethodError"},
        {"no such class", [] { JavaClass::Static("com.vantor.common.Missing", "x"); }, "NoClassDefFoundError"},
        {"int out of range", [] { JavaClass::StaticInt(kRecord, "twice", {JavaArg::Int(int64_t(1) << 40)}); },
         "does not fit"},
    };
    for (auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " did not throw";
        } catch (const JavaError& e) {
            // Only a part of the message is compared, since the rest of the wording may come from
            // the virtual machine.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        // A call that fails half way must still release what it had created. Checking inside the
        // loop names the case that leaks.
        EXPECT_EQ(host->liveReferences(), 0) << c.what;
    }
    // The virtual machine is usable after every one of them.
    EXPECT_EQ(JavaClass::StaticString(kRecord, "echo", {JavaArg::Text("after")}), "after");
}

TEST_F(JniJavaHostTest, CallsFromAnotherThreadAndRepliesFromJavaThreadsReachTheMainThreadQueue) {
    JavaClass::Static(kRecord, "setReply",
                      {JavaArg::Text("com.vantor.common.AdVideoCommon"), JavaArg::Text("show"), JavaArg::Text("AdHost"),
                       JavaArg::Text("AdVideoDidFinish"), JavaArg::Text("gdt")});
    std::string got;
    // A JNI environment is valid only on its own thread, so the host cannot reuse the main
    // thread's one here and the worker has to be attached to the virtual machine. The captured
    // string needs no lock, as it is read only after join.
    std::thread worker([&] {
        JavaClass::Static("com.vantor.common.AdVideoCommon", "show");
        got = JavaClass::StaticString(kRecord, "echo", {JavaArg::Text("from a worker")});
    });
    worker.join();
    EXPECT_EQ(got, "from a worker");
    // Nothing in this test runs the queue, so the single reply is still there to be counted.
    // TearDown drops it.
    EXPECT_EQ(MainThread::Pending(), 1u);  // the reply waits for the main thread
    EXPECT_EQ(JavaLines(), (Lines{"com.vantor.common.AdVideoCommon\tshow"}));
}

// A database and a cursor as the database tools use them: the same calls
// through both hosts, the same record, every reference released.
TEST_F(JniJavaHostTest, ObjectResultsLeaveTheSameRecordAsTheDesktopHost) {
    const char* db = "com.vantor.common.DBInterfaceHost";
    const char* dbClass = "com.vantor.common.StandInDatabase";
    const char* cursorClass = "com.vantor.common.StandInCursor";
    // Uses whichever host is in place when it is called. The class, database and cursor handles
    // are locals, so they are released on return and do not count in later reference checks.
    auto drive = [&] {
        Lines names;
        JavaClass cls(db);
        // The class name given here becomes the declared return type in the lookup, so it has to
        // match the Java method exactly.
        JavaObject base = cls.CallStaticObject("OpenDB", dbClass, {JavaArg::Text("game.db")});
        JavaObject rows =
            cls.CallStaticObject("Query", cursorClass, {JavaArg::Object(base), JavaArg::Text("select name from t")});
        EXPECT_EQ(rows.CallInt("getCount"), 2);
        while (rows.CallBool("moveToNext")) names.push_back(rows.CallString("getString", {JavaArg::Int(0)}));
        rows.Call("close");
        return names;
    };
    EXPECT_EQ(drive(), (Lines{"ann", "bob"}));
    // Taken now, before the Java-only calls below add lines the desktop run will not have, and
    // while the JNI host still answers.
    Lines javaRecord = JavaLines();
    {
        // Java-only: a null cursor, and a Java exception from an object's method.
        JavaClass cls(db);
        JavaObject base = cls.CallStaticObject("OpenDB", dbClass, {JavaArg::Text("game.db")});
        EXPECT_TRUE(cls.CallStaticObject("Query", cursorClass, {JavaArg::Object(base), JavaArg::Text("")}).isNull());
        JavaObject rows = cls.CallStaticObject("Query", cursorClass, {JavaArg::Object(base), JavaArg::Text("q")});
        EXPECT_THROW(rows.CallString("getString", {JavaArg::Int(0)}), JavaError);  // before the first row
        EXPECT_EQ(host->liveReferences(), 3);  // the class, the database and the cursor
    }
    // Throws away the lines of the Java-only block.
    JavaLines();

    // With no host set, calls go to the desktop host, so the same lambda now drives that one.
    JavaBridge::SetHost(nullptr);
    auto& desk = *DesktopJavaHost::Current();
    desk.SetAnswer(db, "OpenDB", "db");
    desk.SetAnswer(db, "Query", "rows");
    // The answers are used up one per call. Two times "true" and then "false" let the loop read
    // two names and stop, as the Java cursor does.
    desk.SetObjectAnswers("rows", "getCount", {"2"});
    desk.SetObjectAnswers("rows", "moveToNext", {"true", "true", "false"});
    desk.SetObjectAnswers("rows", "getString", {"ann", "bob"});
    EXPECT_EQ(drive(), (Lines{"ann", "bob"}));
    // Covers the order of the calls and the arguments as well as the names, since each line holds
    // class, method and arguments.
    EXPECT_EQ(DesktopLines(desk.calls()), javaRecord);
    EXPECT_EQ(desk.openObjects(), 0);
    JavaBridge::SetHost(host);
}

// The ad configuration, the controller and the ad-kind facades driven through
// both hosts: the Java stand-ins record what the desktop host records, and
// the scripted replies (a failure, then a finish) come back the same way.
class JniAdRecordTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Engine::Get().Reset();
        Preferences::DeleteAll();
        // Has to follow DeleteAll, which would wipe it.
        Preferences::SetInt("app_check_finished2", 1);
        // A virtual clock keeps real time out of the run, so both runs start from the same moment
        // and advance by the same steps.
        Clock::SetVirtual(1'000'000'000'000);
        // For banner, insert and video, xiaomi stands before gdt, so one failure is enough to make
        // the controller move on to gdt.
        Resource("ConfigDataCommon/adconfig/cn/ad_config_priority_android.json",
                 R"({"priority_banner":[{"source":"xiaomi"},{"source":"gdt"}],
                     "priority_insert":[{"source":"xiaomi"},{"source":"gdt"}],
                     "priority_splash":[],"priority_splash_insert":[],"priority_native":[],
                     "priority_video":[{"source":"xiaomi"},{"source":"gdt"},{"source":"xiaomi"}]})");
        Resource("ConfigDataCommon/adconfig/cn/ad_config_common_android.json",
                 R"({"ad_source":{"source_splash":"gdt","source_splash_insert":"gdt","source_insert":"gdt",
                                  "source_banner":"gdt"},
                     "platform":[{"source":"gdt","appid":"G1","key_banner":"gb","key_insert":"gi","key_video":"gv"}]})");
        // The keys of the two sources come from different files: gdt from the common one above,
        // xiaomi from this one. The expected InitPlatform line with X1, XK and xb shows that this
        // file was read.
        Resource("GameData/adconfig/ad_config_android.json",
                 R"({"platform":[{"source":"xiaomi","appid":"X1","appkey":"XK","key_banner":"xb","key_insert":"xi"}]})");
    }
    void TearDown() override {
        // The engine is reset first, so the controller is gone before the shared state it relies
        // on is cleared. The base class comes last.
        Engine::Get().Reset();
        AdKitCommon::ResetMain();
        Clock::UseSystem();
        Preferences::DeleteAll();
        MainThread::Clear();
        JavaBridge::SetHost(nullptr);
        FoundationTest::TearDown();
    }

    using ReplyFn = std::function<void(const std::string& cls, const std::string& method, const std::string& message)>;
    // The one call sequence; answers the controller's results.
    Lines Drive(const ReplyFn& reply) {
        Lines results;
        // These singletons and the last-shown tick outlive a run. Without the resets the second
        // run would start from the state left by the first, and the two records could differ for
        // that reason alone.
        AdKitCommon::ResetMain();
        Vantor::AdKit::AdConfig::AdConfig::ResetMain();
        Vantor::AdKit::AdInsert::AdInsert::tickPre = -1;
        Vantor::AdKit::AdConfig::AdConfig::main();
        auto* ad = GameObject::Create("AdHost")->AddComponent<AdKitCommon>();
        // Both callbacks write into the local list by reference, so the controller must not
        // outlive this function.
        ad->callbackAdVideoFinish = [&](int, int status, const std::string& s) {
            results.push_back("video " + std::to_string(status) + " " + s);
        };
        ad->callbackFinish = [&](int type, int status, const std::string&) {
            results.push_back("kind " + std::to_string(type) + " " + std::to_string(status));
        };
        const std::string video = "com.vantor.common.AdVideoCommon", insert = "com.vantor.common.AdInsertCommon";
        // The reply is set before the call it is meant for, because the host looks for it when
        // show is called.
        reply(video, "show", "AdVideoDidFail");
        ad->ShowAdVideo(false);
        // The first show has already taken the failure. Changing the script before the frames run
        // means that the second show, made when the failure is delivered, gets the finish.
        reply(video, "show", "AdVideoDidFinish");
        for (int i = 0; i < 3; ++i) Engine::Get().Step(1.0f / 60);  // the failure, the finish, its report
        reply(video, "show", "");
        ad->InitAdBanner();
        // The odd spelling is the Java method's name and is matched as text, so it has to stay as
        // it is.
        reply(insert, "adIndsert_show", "AdInsertDidFail");
        ad->InitAdInsert();
        ad->ShowAdInsert(100);
        // The failure is already queued, so clearing the script here leaves the fallback's own
        // show without an answer. It would otherwise fail as well.
        reply(insert, "adIndsert_show", "");
        for (int i = 0; i < 2; ++i) Engine::Get().Step(1.0f / 60);
        ad->ShowAdSplash("gdt");
        using namespace Vantor::AdKit;
        AdNative::AdNative::InitAd("gdt");
        AdNative::AdNative::ShowAd();
        AdOfferWall::AdOfferWall::SetType(1);
        AdOfferWall::AdOfferWall::InitAd("mobvista");
        AdOfferWall::AdOfferWall::ShowAd();
        // Both values are sent so that switching ads off and on again appear in the record.
        Common::SetNoad(true);
        Common::SetNoad(false);
        Engine::Get().Reset();  // the controller goes with its callbacks
        return results;
    }
    // Keeps lines whose class name begins with Ad or CommonAd. rfind with position 0 matches only
    // at the start of the line, so a class such as com.vantor.common.CommonUtils is dropped.
    static Lines AdLines(const Lines& all) {
        Lines out;
        for (auto& l : all)
            if (l.rfind("com.vantor.common.Ad", 0) == 0 || l.rfind("com.vantor.common.CommonAd", 0) == 0)
                out.push_back(l);
        return out;
    }
};

TEST_F(JniAdRecordTest, TheAdCallsThroughTheJniHostEqualTheDesktopRecord) {
    // The desktop run comes first and sets the expected record. No JNI host is in place yet.
    auto& desk = *DesktopJavaHost::Current();
    Lines deskResults = Drive([&](const std::string& cls, const std::string& method, const std::string& message) {
        desk.SetReply(cls, method, "AdHost", message);
    });
    Lines deskRecord = AdLines(DesktopLines(desk.calls()));

    auto jni = NewJniHost();
    JavaBridge::SetHost(jni);
    // Has to come after SetHost, since the call itself goes through the bridge. It removes lines
    // left by earlier tests in the same virtual machine.
    JavaClass::Static(kRecord, "clear");
    Lines jniResults = Drive([&](const std::string& cls, const std::string& method, const std::string& message) {
        JavaClass::Static(kRecord, "setReply",
                          {JavaArg::Text(cls), JavaArg::Text(method), JavaArg::Text("AdHost"), JavaArg::Text(message),
                           JavaArg::Text("")});
    });
    Lines jniRecord = AdLines(JavaLines());

    EXPECT_EQ(jniRecord, deskRecord);
    EXPECT_EQ(jniResults, deskResults);
    // The run took every path: the configuration, the video's fallback and
    // finish, the interstitial's fallback, each kind's calls.
    EXPECT_EQ(deskResults, (Lines{"video 1 advideo"}));
    // Two records that were both empty would also be equal, so these lines prove that the
    // important calls were really made.
    for (const char* want : {"com.vantor.common.CommonAd\tInitPlatform\txiaomi\t1\tX1\tXK\txb",
                             "com.vantor.common.AdVideoCommon\tsetAd\tgdt",
                             "com.vantor.common.AdInsertCommon\tadIndsert_setAd\tgdt",
                             "com.vantor.common.AdOfferWallCommon\tsetType\t1", "com.vantor.common.CommonAd\tSetNoAd"})
        EXPECT_NE(std::find(deskRecord.begin(), deskRecord.end(), want), deskRecord.end()) << want;
    JavaBridge::SetHost(nullptr);
    // The local pointer keeps the host alive after it leaves the bridge, so its count can still be
    // read.
    EXPECT_EQ(jni->liveReferences(), 0);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Must outlive JNI_CreateJavaVM, because the option below points straight into this string's
    // buffer.
    std::string classPath = std::string("-Djava.class.path=") + TM_JAVA_CLASSES;
    JavaVMOption options[2];
    options[0].optionString = classPath.data();
    // Makes the virtual machine check the arguments and state of JNI calls, so misuse is reported
    // instead of passing unnoticed. The cast is needed because optionString is not const.
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    JavaVMInitArgs vmArgs{};
    vmArgs.version = JNI_VERSION_1_8;
    vmArgs.nOptions = 2;
    vmArgs.options = options;
    JNIEnv* env = nullptr;
    // Done once for the whole program, since a process can hold only one virtual machine. The
    // thread that creates it is attached to it, so tests on the main thread can call Java at once.
    // On failure no test runs and the exit code is 1.
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &vmArgs) != JNI_OK) {
        fprintf(stderr, "no Java virtual machine could be made\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
