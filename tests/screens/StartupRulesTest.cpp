// Whether the splash is due and whether consent is in place, by channel,
// children's-build setting and platform.
#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Device.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/Platform2.h"
#include "screens/startup/DataGameSplash.h"
#include "screens/startup/DataPrivacy.h"

using namespace foundationtest;

namespace {

// Checks DataGameSplash::isShow and DataPrivacy::isFinish against tables of channel,
// children's-build setting and platform. For a table row the fixture writes two JSON files, resets
// Config so that they count, and lets a Flags object set the platform for that row. Config and the
// platform flags are shared by the whole process, so one row's state has to be replaced or put
// back before the next row runs. Consent is stored in a preferences file under the test's root
// folder.
enum class Kids { Absent, False, True };
// Android is the state with no flag raised, since none of the four comparisons in Flags matches
// it; the other values raise one flag each.
enum class Build { Android, Editor, MiniProgram, IOS, ScreenShot };

struct Flags {
    explicit Flags(Build b) {
        Platform2::isEditor = b == Build::Editor;
        Platform2::isMiniProgram = b == Build::MiniProgram;
        Platform2::isiOS = b == Build::IOS;
        Device::main().isScreenShot = b == Build::ScreenShot;
    }
    // Puts back false rather than the values found on entry, so two Flags objects must not be
    // nested: the inner one would clear the outer one's build.
    ~Flags() {
        Platform2::isEditor = Platform2::isMiniProgram = Platform2::isiOS = false;
        Device::main().isScreenShot = false;
    }
};

class StartupRulesTest : public FoundationTest {
protected:
    // The base goes first because the preferences path needs root; TearDown runs the other way
    // round and closes the preferences before the base finishes.
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Preferences::Open((root / "prefs.json").string());
    }
    void TearDown() override {
        engine::Preferences::Close();
        FoundationTest::TearDown();
    }
    // The channel is pasted into the JSON unescaped, so it must hold no quote or backslash.
    void Setup(const std::string& channel, Kids kids) {
        Asset("GameData/common/channel.json", "{\"channel_android\":\"" + channel + "\"}");
        // Absent writes an empty object, so the key is missing altogether, which is a different
        // input from an explicit false.
        std::string common = kids == Kids::Absent ? "{}" : kids == Kids::False ? R"({"APP_FOR_KIDS":false})"
                                                                               : R"({"APP_FOR_KIDS":true})";
        Resource("ConfigData/config/config_common.json", common);
        // Has to follow both writes, or the check could still be answered from the previous row's
        // channel and setting.
        Config::ResetMain();
    }

    struct SplashCase {
        Kids kids;
        Build build;
        bool shown;
    };
    void CheckSplash(const std::string& channel, std::initializer_list<SplashCase> cases) {
        for (const auto& c : cases) {
            Setup(channel, c.kids);
            // Lives until the end of the loop body, so the expectation runs under this row's build
            // and the next Setup starts with the flags down.
            Flags flags(c.build);
            EXPECT_EQ(DataGameSplash::main().isShow(), c.shown)
                << channel << " kids=" << static_cast<int>(c.kids) << " build=" << static_cast<int>(c.build);
        }
    }
};

// The editor outranks the children's setting: True hides the splash on Android but not in the
// editor.
TEST_F(StartupRulesTest, SplashOnXiaomiOnlyOutsideChildrensBuilds) {
    CheckSplash("xiaomi", {{Kids::Absent, Build::Android, false},  // absent counts as a children's build
                           {Kids::True, Build::Android, false},
                           {Kids::False, Build::Android, true},
                           {Kids::False, Build::IOS, false},
                           {Kids::False, Build::MiniProgram, false},
                           {Kids::True, Build::Editor, true}});
}

TEST_F(StartupRulesTest, SplashNeverOnTaptapOrHuaweiOutsideTheEditor) {
    for (const char* ch : {"taptap", "huawei"})
        CheckSplash(ch, {{Kids::False, Build::Android, false}, {Kids::Absent, Build::Android, false},
                         {Kids::False, Build::Editor, true}});
}

TEST_F(StartupRulesTest, SplashOnGame4399EvenInChildrensAndIOSBuildsButNotInMiniPrograms) {
    CheckSplash("game4399", {{Kids::True, Build::Android, true},
                             {Kids::Absent, Build::IOS, true},
                             {Kids::True, Build::MiniProgram, false}});
}

TEST_F(StartupRulesTest, SplashOnOtherChannelsOutsideChildrensAndPlayBuilds) {
    CheckSplash("qq", {{Kids::False, Build::Android, true}, {Kids::True, Build::Android, false},
                       {Kids::False, Build::IOS, false}});
    // Same setting and build as the first qq row, which does show the splash, so the channel alone
    // makes the difference.
    CheckSplash("gp", {{Kids::False, Build::Android, false}});
}

TEST_F(StartupRulesTest, ConsentImpliedByBuildAndChannelElseTheStoredKey) {
    struct Case {
        const char* channel;
        Build build;
        bool stored;
        bool finish;
    };
    const Case cases[] = {
        {"taptap", Build::Android, false, true}, {"huawei", Build::Android, false, true},
        {"vivo", Build::Android, false, true},   {"xiaomi", Build::Android, false, true},
        {"oppo", Build::Android, false, true},   {"gp", Build::Android, false, true},
        {"qq", Build::IOS, false, true},         {"qq", Build::MiniProgram, false, true},
        {"qq", Build::ScreenShot, false, true},  {"qq", Build::Android, false, false},
        {"qq", Build::Android, true, true},      {"game4399", Build::Android, false, false},
    };
    for (const auto& c : cases) {
        Setup(c.channel, Kids::False);
        // Without this the consent stored for the last qq row would still be there for game4399,
        // which expects false.
        engine::Preferences::DeleteAll();
        if (c.stored) Common::SetBool(DataPrivacy::KEY_DISABLE_UIPRIVACY, true);
        Flags flags(c.build);
        EXPECT_EQ(DataPrivacy::main().isFinish(), c.finish) << c.channel << " build=" << static_cast<int>(c.build);
    }
    // Implied consent never reads the key: a stored "no" does not matter.
    Setup("xiaomi", Kids::False);
    // No Flags object is alive here, so the channel alone has to imply the consent.
    engine::Preferences::SetInt(DataPrivacy::KEY_DISABLE_UIPRIVACY, 0);
    EXPECT_TRUE(DataPrivacy::main().isFinish());
}

}  // namespace
