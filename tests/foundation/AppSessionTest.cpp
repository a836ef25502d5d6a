// The framework's session object: start-up records and the save on pause.
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "FoundationTestSupport.h"
#include "foundation/AppSession.h"

using namespace foundationtest;

namespace {

// Begins a session on a new preferences file and follows one value to disk. Begin may be called
// twice and returns the same object. The changed gold value stays in memory until a pause notice
// with true arrives; the resume notice does not write it.
TEST_F(FoundationTest, AppSessionRecordsTheFirstUseAndSavesOnThePauseNotice) {
    engine::Engine::Get().Reset();
    std::string file = (root / "prefs.json").string();
    engine::Preferences::Open(file);
    AppSession* s = AppSession::Begin();
    EXPECT_EQ(AppSession::Begin(), s);
    EXPECT_EQ(engine::Preferences::GetInt("key_app_run_count_1.0.0"), 0);  // the launch chain counts it
    EXPECT_EQ(engine::Preferences::GetInt("key_app_first_use_1.0.0"), 1);

    engine::Preferences::SetInt("KEY_GAME_GOLD", 7);
    // Gives -1 when the file is absent or unreadable as JSON, or lacks the key; parsing is told
    // not to throw.
    auto onDisk = [&] {
        std::ifstream in(file);
        auto j = nlohmann::json::parse(in, nullptr, false);
        return j.is_discarded() ? -1 : j["values"].value("KEY_GAME_GOLD", -1);
    };
    EXPECT_NE(onDisk(), 7);
    engine::Engine::Get().SendApplicationPause(false);
    EXPECT_NE(onDisk(), 7);
    engine::Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(onDisk(), 7);
    engine::Engine::Get().Reset();
    engine::Preferences::Close();
}

}  // namespace
