/*
 * Turns folder contents into JSON key tables. Each MakeConfig method gives ScanLayers its folder
 * and file names with a callback; ScanLayers works out the paths of each layer and calls back, and
 * the callback's Scan method collects key and value pairs and writes them out. The object keeps no
 * state between calls; the image path also reads and sets borders in the shared ImageRes table.
 */
#include "tools/editor/MakeResConfig.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "foundation/ImageRes.h"
#include "foundation/ResManager.h"
#include "foundation/CloudRes.h"
#include "tools/editor/SortedFiles.h"

using engine::Log;
using nlohmann::json;

namespace {

// Searching backwards from position 0 can match only at the start, so the same text further inside
// the path is left alone.
void StripPrefix(std::string& s, const std::string& prefix) {
    if (!prefix.empty() && s.rfind(prefix, 0) == 0) s.erase(0, prefix.size());
}

// The closing slash keeps the prefix "/data/Res" from matching "/data/Res2/a.png". An empty folder
// stays empty, which StripPrefix ignores.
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
    std::string root = CloudRes::main().rootPath();
    if (std::filesystem::path(root).is_absolute()) return root;
    return ResourceDir() + "/" + root;
}

void MakeResConfig::MakeConfigAll() {
    MakeConfigPrefab();
    MakeConfigImage();
    MakeConfigAudio();
}

// Calls scan once per layer: app, app-common, script, and the cloud folder when the table names a
// cloud file and cloud resources are on. The cloud layer covers the whole cloud folder, not just
// files.folder below it.
void MakeResConfig::ScanLayers(const LayerFiles& files, const ScanOne& scan) {
    std::string res = ResourceDir();
    scan(res + "/App/" + files.folder, res + "/ConfigData/" + files.app, false);
    scan(res + "/AppCommon/" + files.folder, res + "/ConfigData/" + files.appCommon, false);
    std::string dir = ScriptResourcesDir() + "/" + files.folder;
    // The index lies in the very folder it lists; it does not list itself because json is not
    // among the scanned extensions.
    scan(dir, dir + "/" + files.script, false);
    if (files.cloud.empty() || !ResManager::isCloudRes()) return;
    std::string cloud = CloudDir();
    std::string file = cloud + "/" + files.cloud;
    Log::Debug("ImageResCloudRes filepathJson=" + file);
    scan(cloud, file, true);
}

void MakeResConfig::MakeConfigPrefab() {
    // The empty last name means that prefabs have no cloud layer.
    ScanLayers({"Prefab", "Prefab/ConfigPrefabApp.json", "Prefab/ConfigPrefabAppCommon.json", "ConfigPrefab.json", ""},
               [this](const std::string& dir, const std::string& file, bool) { ScanPrefabFile(dir, file); });
}

void MakeResConfig::MakeConfigImage() {
    ScanLayers({"UI", "Image/ImageResApp.json", "Image/ImageResAppCommon.json", "ImageResDefault.json",
                "ImageResCloudRes.json"},
               [this](const std::string& dir, const std::string& file, bool cloud) { ScanImageFile(dir, file, cloud); });
    // These borders go to the running image table only; the index files have been written by this
    // point.
    for (const char* key : {"BtnCommon", "SettingCellBgYellow", "SettingCellBgOringe", "SettingCellBgBlue"})
        ImageRes::main().SetImageBoard(key, Vector4{24, 24, 24, 24});
}

void MakeResConfig::MakeConfigAudio() {
    ScanLayers({"Audio", "Audio/ConfigAudioApp.json", "Audio/ConfigAudioAppCommon.json", "ConfigAudio.json",
                "AudioCloudRes.json"},
               [this](const std::string& dir, const std::string& file, bool cloud) { ScanAudioFile(dir, file, cloud); });
}

// Returns pairs rather than a map, so a key can occur twice and the caller's assignment lets the
// last one win. With UI/a.png and UI/a.jpg the png pair comes first and the jpg pair second, so
// key "a" ends up with the jpg path.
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
            // With the resource folder "/r", "/r/App/UI/a.png" becomes "App/UI/a.png". When the
            // script folder is the resource folder itself, the second strip normally finds nothing
            // left to remove.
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
    // The target folder may not exist yet on a first run, so it is made before writing.
    FileUtil::CreateDirByFilePath(file);
    // The replace handler keeps a file name that is not valid UTF-8 from throwing; its bad bytes
    // are written as replacement characters.
    if (!FileUtil::WriteStringToFile(file, root.dump(indent, ' ', false, json::error_handler_t::replace)))
        Log::Error("MakeResConfig: could not write " + file);
}

void MakeResConfig::ScanPrefabFile(const std::string& dir, const std::string& jsonfile) {
    json root = json::object();
    for (auto& [key, value] : Scan(dir, {"prefab"}, false)) root[key] = value;
    // An indent of 0 still puts each entry on its own line, only without leading blanks.
    Write(jsonfile, root, 0);
}

void MakeResConfig::ScanImageFile(const std::string& dir, const std::string& filepathJson, bool isCloudRes) {
    if (!FileUtil::DirIsExist(dir)) return;
    json root = json::object();
    for (auto& [key, value] : Scan(dir, kImageExts, isCloudRes)) {
        json entry = {{"path", value}};
        // The border is looked up by key, not by path, so files of the same name in different
        // layers share it. A blank one leaves the field out.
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
