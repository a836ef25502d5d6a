#pragma once
// Sound key -> resource path of the clip. Layers in lookup order, each only
// when its file exists: the app's file, the app-common file, the cloud file.
#include <memory>
#include <string>

#include "foundation/ConfigBase.h"

class ConfigAudioInternal : public ConfigInternalBase {
public:
    // The key's text; "" when the layer lacks it or has no root.
    std::string GetAudio(const std::string& key) const;
};

class ConfigAudio : public ConfigBase {
public:
    static ConfigAudio& main();
    static void ResetMain();

    ConfigAudio();

    // "" for a blank key; else the first non-blank answer of the layers in
    // order. A cloud answer is made to live under the cloud folder; one that
    // is absolute or climbs out of it is refused.
    std::string GetAudio(const std::string& key) const;

    std::shared_ptr<ConfigAudioInternal> configAudioApp;        // null when absent
    std::shared_ptr<ConfigAudioInternal> configAudioAppCommon;  // null when absent
    std::shared_ptr<ConfigAudioInternal> configAudioCloudRes;   // null when absent
};
