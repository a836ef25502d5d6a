#pragma once
// The resource-index generator of the editor: scans the resource folders and
// writes the key-table files the image, object-template and sound tables read
// (key = file name without extension, value = the file's path relative to its
// resource folder, extension kept). Files are taken in sorted path order, so
// a later file of the same key, in that order, wins, and the output is the
// same from run to run.
//
// This build keeps the framework's own resources in the resource folder
// itself: the script resources folder (data folder + "/Script/Resources") is
// used when it exists, else the resource folder stands in for it.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class MakeResConfig {
public:
    static MakeResConfig& main();
    // The streaming-asset folder followed by "/GameRes/image" (nothing here
    // uses it).
    static std::string assetsDir();

    void MakeConfigAll();
    void MakeConfigPrefab();
    // Writes the image files, then sets the (24, 24, 24, 24) border of the
    // framework's stretchable button and cell keys in the running image table.
    void MakeConfigImage();
    void MakeConfigAudio();

    // Always writes (an empty object when the folder is missing).
    void ScanPrefabFile(const std::string& dir, const std::string& jsonfile);
    // Write nothing when the folder is missing.
    void ScanImageFile(const std::string& dir, const std::string& filepathJson, bool isCloudRes);
    void ScanAudioFile(const std::string& dir, const std::string& filepathJson, bool isCloudRes);

    // The folders the scans use (from ResManager and CloudRes).
    static std::string ResourceDir();
    static std::string ScriptResourcesDir();
    // The folder the cloud index files go to: the one the tables read them
    // from (a relative cloud root lies in the resource folder).
    static std::string CloudDir();

private:
    // One table's layers: the scanned folder below App/, AppCommon/ and the
    // script resources, the files below ConfigData/ (app, app-common), the
    // script layer's file in its folder, and the cloud file ("" for none).
    struct LayerFiles {
        std::string folder, app, appCommon, script, cloud;
    };
    using ScanOne = std::function<void(const std::string& dir, const std::string& file, bool isCloudRes)>;
    void ScanLayers(const LayerFiles& files, const ScanOne& scan);
    // key -> value of every file of the given extensions, in extension order.
    std::vector<std::pair<std::string, std::string>> Scan(const std::string& dir,
                                                           const std::vector<std::string>& exts, bool isCloudRes);
    static void Write(const std::string& file, const nlohmann::json& root, int indent);
};
