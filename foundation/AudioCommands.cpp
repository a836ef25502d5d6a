// Scenario commands of the framework's sound:
//   framework_sound KEY   the framework's effect player plays the sound of that
//                         key, as a framework button would
//   expect_plays PREFIX N checks how many clips whose path starts with PREFIX
//                         have been played (one-shots and sources)
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioSink.h"
#include "engine/scenario/ScenarioRunner.h"
#include "foundation/AudioPlay.h"

namespace {

const bool registered = [] {
    engine::ScenarioRunner::RegisterCommand("framework_sound", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "framework_sound needs KEY";
        AudioPlay* player = AudioPlay::main();
        if (!player) return "there is no framework sound player";
        player->PlayByKey(a[0]);
        return "";
    });
    engine::ScenarioRunner::RegisterCommand("expect_plays", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 2) return "expect_plays needs PREFIX N";
        engine::SilentAudioSink* rec = engine::Audio::recorder();
        if (!rec) return "sound is not recorded in this run";
        auto plays = rec->plays();
        long n = std::count_if(plays.begin(), plays.end(),
                               [&](const engine::AudioEvent& e) { return e.clip.rfind(a[0], 0) == 0; });
        if (std::to_string(n) == a[1]) return "";
        return std::to_string(n) + " plays of " + a[0] + ", not " + a[1];
    });
    return true;
}();

}  // namespace
