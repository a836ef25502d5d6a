#include "tools/editor/MakeResConfig.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "foundation/ImageRes.h"
#include "foundation/ResManager.h"
#include "foundation/standin/CloudRes.h"
#include "tools/editor/SortedFiles.h"

using engine::Log;
using nlohmann::json;

namespace {

void StripPrefix(std::string& s, const std::string& prefix) {
    if (!prefix.empty() && s.rfind(prefix, 0) == 0) s.erase(0, prefix.size());
}

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

const std::vector<std::string> kImageExts = {"png", "jpg"};
const std::vector<std::string> kAudioExts = {"mp3", "wav", "ogg"};

}  // namespace

MakeResConfig& MakeResConfig::main() {
    static MakeResConfig m;
    return m;
}

std::string MakeResConfig::assetsDir() { return engine::Resources::assetsRoot() + "/GameRes/image"; }

std::string MakeResConfig::ResourceDir() { return ResManager::dirResource(); }

std::string MakeResConfig::ScriptResourcesDir() {
    std::string dir = ResManager::dirScript() + "/Resources";
    return FileUtil::DirIsExist(dir) ? dir : ResourceDir();
}

std::string MakeResConfig::CloudDir() {
    std::string root = CloudRes::main().rootPath;
    if (std::filesystem::path(root).is_absolute()) return root;
    return ResourceDir() + "/" + root;
}

void MakeResConfig::MakeConfigAll() {
    MakeConfigPrefab();
    MakeConfigImage();
    MakeConfigAudio();
}

void MakeResConfig::MakeConfigPrefab() {
    std::string res = ResourceDir();
    ScanPrefabFile(res + "/App/Prefab", res + "/ConfigData/Prefab/ConfigPrefabApp.json");
    ScanPrefabFile(res + "/AppCommon/Prefab", res + "/ConfigData/Prefab/ConfigPrefabAppCommon.json");
    std::string dir = ScriptResourcesDir() + "/Prefab";
    ScanPrefabFile(dir, dir + "/ConfigPrefab.json");
}

void MakeResConfig::MakeConfigImage() {
    std::string res = ResourceDir();
    ScanImageFile(res + "/App/UI", res + "/ConfigData/Image/ImageResApp.json", false);
    ScanImageFile(res + "/AppCommon/UI", res + "/ConfigData/Image/ImageResAppCommon.json", false);
    std::string dir = ScriptResourcesDir() + "/UI";
    ScanImageFile(dir, dir + "/ImageResDefault.json", false);
    if (ResManager::isCloudRes()) {
        std::string cloud = CloudDir();
        std::string file = cloud + "/ImageResCloudRes.json";
        Log::Debug("ImageResCloudRes filepathJson=" + file);
        ScanImageFile(cloud, file, true);
    }
    for (const char* key : {"BtnCommon", "SettingCellBgYellow", "SettingCellBgOringe", "SettingCellBgBlue"})
        ImageRes::main().SetImageBoard(key, Vector4{24, 24, 24, 24});
}

void MakeResConfig::MakeConfigAudio() {
    std::string res = ResourceDir();
    ScanAudioFile(res + "/App/Audio", res + "/ConfigData/Audio/ConfigAudioApp.json", false);
    ScanAudioFile(res + "/AppCommon/Audio", res + "/ConfigData/Audio/ConfigAudioAppCommon.json", false);
    std::string dir = ScriptResourcesDir() + "/Audio";
    ScanAudioFile(dir, dir + "/ConfigAudio.json", false);
    if (ResManager::isCloudRes()) {
        std::string cloud = CloudDir();
        std::string file = cloud + "/AudioCloudRes.json";
        Log::Debug("ImageResCloudRes filepathJson=" + file);
        ScanAudioFile(cloud, file, true);
    }
}

std::vector<std::pair<std::string, std::string>> MakeResConfig::Scan(const std::string& dir,
                                                                      const std::vector<std::string>& exts,
                                                                      bool isCloudRes) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string res = WithSlash(ResourceDir());
    std::string script = WithSlash(ScriptResourcesDir());
    for (const auto& ext : exts) {
        for (std::string value : tools::SortedFiles(dir, ext, true)) {
            // A cloud file's value is relative to the cloud folder, which may
            // itself lie in the resource folder: strip it first.
            if (isCloudRes) StripPrefix(value, WithSlash(dir));
            StripPrefix(value, res);
            StripPrefix(value, script);
            for (char& c : value)
                if (c == '\\') c = '/';
            out.emplace_back(FileUtil::GetFileName(value), value);
        }
    }
    return out;
}

void MakeResConfig::Write(const std::string& file, const json& root, int indent) {
    FileUtil::CreateDirByFilePath(file);
    if (!FileUtil::WriteStringToFile(file, root.dump(indent, ' ', false, json::error_handler_t::replace)))
        Log::Error("MakeResConfig: could not write " + file);
}

void MakeResConfig::ScanPrefabFile(const std::string& dir, const std::string& jsonfile) {
    json root = json::object();
    for (auto& [key, value] : Scan(dir, {"prefab"}, false)) root[key] = value;
    Write(jsonfile, root, 0);
}

void MakeResConfig::ScanImageFile(const std::string& dir, const std::string& filepathJson, bool isCloudRes) {
    if (!FileUtil::DirIsExist(dir)) return;
    json root = json::object();
    for (auto& [key, value] : Scan(dir, kImageExts, isCloudRes)) {
        json entry = {{"path", value}};
        std::string board = ImageRes::main().GetImageBoardString(key);
        if (!Common::BlankString(board)) entry["board"] = board;
        root[key] = entry;
    }
    Write(filepathJson, root, 4);
}

void MakeResConfig::ScanAudioFile(const std::string& dir, const std::string& filepathJson, bool isCloudRes) {
    if (!FileUtil::DirIsExist(dir)) return;
    json root = json::object();
    for (auto& [key, value] : Scan(dir, kAudioExts, isCloudRes)) root[key] = value;
    Write(filepathJson, root, 4);
}
