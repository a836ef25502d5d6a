// Cost of the stored preferences: a durable save of a store the size the game
// keeps (about fifty keys), and setting a value without saving.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

using engine::Preferences;

namespace {

// A fresh folder holding a store of ~50 keys, removed at the end.
class StoreFolder {
public:
    StoreFolder() {
        engine::Log::SetDebugEnabled(false);
        std::string tmpl = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl;
        Preferences::Open(dir_ + "/prefs.json");
        for (int i = 0; i < 40; ++i) Preferences::SetInt("KEY_GAME_STATUS_ITEM_" + std::to_string(i), i);
        for (int i = 0; i < 10; ++i) Preferences::SetString("text_" + std::to_string(i), std::string(20, 'a' + i));
    }
    ~StoreFolder() {
        Preferences::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

void BM_SaveFiftyKeys(benchmark::State& state) {
    StoreFolder folder;
    int coin = 0;
    for (auto _ : state) {
        Preferences::SetInt("coin", ++coin);
        if (!Preferences::Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall-clock time: a save mostly waits for the disk.
BENCHMARK(BM_SaveFiftyKeys)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SetIntWithoutSave(benchmark::State& state) {
    StoreFolder folder;
    int coin = 0;
    for (auto _ : state) Preferences::SetInt("coin", ++coin);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntWithoutSave);

}  // namespace

BENCHMARK_MAIN();
