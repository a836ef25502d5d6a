#pragma once
// The level item generator, a component of a tool scene: for every place it
// fits the place's level images into 1024 x 1024 in place, writes 256 x 256
// thumbnails beside them, and writes the place's level item file
// ("item_" + place + ".json") and a language-table template (place + ".csv")
// with one row per image. Images are taken in sorted name order.
//
// A place id names files and folders, so it must match [A-Za-z0-9_-]+; a
// place whose id does not is skipped with a log line. An image that cannot
// be read is left out of the place's files with a log line.
#include <string>
#include <vector>

#include "foundation/ScriptBase.h"
#include "screens/level/GuankaJsonItemInfo.h"
#include "foundation/ItemInfo.h"

class AutoGuankaJson : public ScriptBase {
    ENGINE_COMPONENT(AutoGuankaJson)
public:
    std::vector<GuankaJsonItemInfo> listGuankaJson;
    std::vector<ItemInfo> listImage;
    std::string dirRootImage, dirRootImageThumb, dirRootGuanka;

    // The folders, and one entry of listImage per place of the place list.
    void Start() override;
    // Every place again, in order.
    void OnClickBtnGuanka();
    // False when the place was refused or a file could not be written.
    bool CreateGuankaJsonFile(const ItemInfo& infoImage);
    // Loads the image, scales it to fit w x h keeping its proportions (up or
    // down) and saves it as savedir + "/" + info.id + "." + ext. False when
    // the image cannot be read or the file cannot be written.
    bool ConvertImage(const std::string& pathImgae, const std::string& savedir, const GuankaJsonItemInfo& info,
                      const std::string& ext, int w, int h);
    static bool SaveString(const std::string& path, const std::string& content);

    // Whether a place id may name files: [A-Za-z0-9_-]+.
    static bool IsPlaceId(const std::string& id);
    // The level item file's text: {"type": place, "items": [{"id": ...}, ...]}, compact.
    static std::string ItemFileText(const std::string& place, const std::vector<GuankaJsonItemInfo>& items);
    // The size an image of width x height gets in a w x h box (each side at least 1).
    static std::pair<int, int> FitSize(int width, int height, int w, int h);
};
