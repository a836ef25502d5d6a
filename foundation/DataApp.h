#pragma once
// App-wide record: the share-video flag, the main canvas and the project
// switch of the remote link bar.
#include <cstdint>

namespace engine {
class GameObject;
}

class DataApp {
public:
    static constexpr const char* Font_Chinese = "Font/simhei.ttf";
    static constexpr const char* Font_SDF_Chinese = "Font/simhei SDF.asset";
    static constexpr int64_t Auto_App_Check_DAY = 7;
    static inline int ScenceHeadCount = 1;
    static constexpr const char* KEY_SHARE_VIDEO_FINISH = "KeyShareVideoFinish";

    static DataApp& main();

    bool isShareVideo = false;

    // The stored truth value "KeyShareVideoFinish" (default false).
    bool isShareVideoFinish() const;
    void SetShareVideoFinish(bool value);
    // The scene root's main canvas when there is a scene root with a live
    // canvas; else null (the tile game's host object has no canvas of its
    // own yet).
    engine::GameObject* mainCanvas() const;
    // The configuration's project name is "Wexo".
    bool isWexo() const;
};
