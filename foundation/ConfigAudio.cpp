/*
 * Resolves a sound key to a clip path by asking up to three JSON layers in turn. The constructor
 * makes a layer for each file it finds and loads them together, so later lookups read parsed JSON
 * and touch no file. The shared object is built at the first main() and dropped by ResetMain,
 * which ends references handed out before; the next main() looks for the files again.
 */
#include "foundation/ConfigAudio.h"

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "foundation/ResManager.h"
#include "foundation/CloudRes.h"

using engine::Log;

namespace {
std::unique_ptr<ConfigAudio>& Slot() {
    static std::unique_ptr<ConfigAudio> s;
    return s;
}
}  // namespace

std::string ConfigAudioInternal::GetAudio(const std::string& key) const {
    if (!HasRoot()) {
        Log::Debug("Not Find Audio rootJson is null key=" + key);
        return "";
    }
    Log::Debug("GetAudio key=" + key);
    return JsonUtil::GetString(rootJson, key);
}

ConfigAudio& ConfigAudio::main() {
    auto& s = Slot();
    if (!s) s = std::make_unique<ConfigAudio>();
    return *s;
}

void ConfigAudio::ResetMain() { Slot().reset(); }

ConfigAudio::ConfigAudio() {
    auto make = [this](const std::string& file) -> std::shared_ptr<ConfigAudioInternal> {
        if (!FileUtil::FileIsExist(file)) return nullptr;
        auto layer = std::make_shared<ConfigAudioInternal>();
        layer->fileJson = file;
        // The list and the returned member point to one layer, so Load filling it through the list
        // is what GetAudio later sees.
        listItem.push_back(layer);
        return layer;
    };
    configAudioApp = make("ConfigData/Audio/ConfigAudioApp.json");
    configAudioAppCommon = make("ConfigData/Audio/ConfigAudioAppCommon.json");
    configAudioCloudRes = make(CloudRes::main().rootPath() + "/AudioCloudRes.json");
    Load();
}

std::string ConfigAudio::GetAudio(const std::string& key) const {
    if (Common::BlankString(key)) return "";
    for (auto& layer : {configAudioApp, configAudioAppCommon, configAudioCloudRes}) {
        if (!layer) continue;
        std::string ret = layer->GetAudio(key);
        // Null layers were skipped above, so this match means the cloud layer. An answer of
        // "a/b.mp3" comes back as the cloud folder plus "/a/b.mp3"; a refused one turns blank and
        // falls through to "".
        if (layer == configAudioCloudRes) {
            if (Common::BlankString(ret)) {
                ret.clear();
            } else if (!FileUtil::IsSafeRelativePath(ret)) {
                Log::Error("ConfigAudio GetAudio refused cloud path key=" + key + " path=" + ret);
                ret.clear();
            } else {
                ret = ResManager::dirCloudRes() + "/" + ret;
            }
        }
        if (!Common::BlankString(ret)) return ret;
    }
    return "";
}
