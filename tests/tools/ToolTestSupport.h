#pragma once
// Helpers of the tool tests: a fresh temporary folder and whole-file reads and writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tooltest {

// A new empty folder under the test's temporary folder; empty on failure.
inline std::filesystem::path MakeTempDir(const std::string& prefix) {
    std::string tmpl = (std::filesystem::path(::testing::TempDir()) / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(tmpl.data())) return {};
    return tmpl;
}

// The key-table files the resource-index generator writes from the fixture
// tree tests/tools/fixtures/resindex (below its Resources folder), with the
// file of its expected/ folder each must equal as parsed JSON.
struct IndexFile {
    const char* written;
    const char* expected;
};
inline constexpr IndexFile kResourceIndexFiles[] = {
    {"ConfigData/Prefab/ConfigPrefabApp.json", "ConfigPrefabApp.json"},
    // No AppCommon/Prefab folder: an empty object all the same.
    {"ConfigData/Prefab/ConfigPrefabAppCommon.json", "ConfigPrefabAppCommon.json"},
    {"Prefab/ConfigPrefab.json", "ConfigPrefab.json"},
    // Btn twice: the later path in sorted order wins; Icon keeps the
    // border the running table knew; other extensions are left out.
    {"ConfigData/Image/ImageResApp.json", "ImageResApp.json"},
    {"ConfigData/Image/ImageResAppCommon.json", "ImageResAppCommon.json"},
    {"UI/ImageResDefault.json", "ImageResDefault.json"},
    {"GameRes/CloudRes/ImageResCloudRes.json", "ImageResCloudRes.json"},
    // hit.mp3 and hit.wav: wav comes after mp3 and wins.
    {"ConfigData/Audio/ConfigAudioAppCommon.json", "ConfigAudioAppCommon.json"},
    {"Audio/ConfigAudio.json", "ConfigAudio.json"},
    {"GameRes/CloudRes/AudioCloudRes.json", "AudioCloudRes.json"},
};

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace tooltest
