#pragma once
// The universal list-item record: places, levels, settings rows, share
// targets, stores, ads and app lists.
#include <string>

namespace engine {
class GameObject;
}

struct ItemInfo {
    std::string source, id, keyId, type, pic, title, detail, description, artist, url, icon, appid, category,
        sound, game, gameType, gameId, language;
    int tag = 0;
    int index = 0;
    int row = 0;
    int col = 0;
    engine::GameObject* obj = nullptr;
    float time = 0;
    bool isAd = false;
};
