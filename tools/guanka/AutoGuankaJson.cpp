/*
 * Produces level images, thumbnails and text files for each place. Start has to run first: it sets
 * the three root folders and fills listImage, which OnClickBtnGuanka walks. For each place,
 * CreateGuankaJsonFile converts the images one by one, gathers those that succeeded in
 * listGuankaJson and the CSV text, and then saves both files.
 */
#include "tools/guanka/AutoGuankaJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/ComponentRegistry.h"
#include "foundation/FileUtil.h"
#include "foundation/LoadTexture.h"
#include "foundation/TextureUtil.h"
#include "foundation/CloudRes.h"
#include "screens/level/GameLevelParse.h"
#include "tools/editor/SortedFiles.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(AutoGuankaJson);

namespace {

// The places of the place list, as the level state holds them.
const std::vector<std::shared_ptr<ItemInfo>>& PlaceList() { return GameLevelParse::main().listPlace(); }

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    // Inner quotes are doubled: a"b becomes "a""b".
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

bool AutoGuankaJson::IsPlaceId(const std::string& id) { return LevelParseBase::IsSafePlaceId(id); }

// The smaller of the two ratios decides, so neither side leaves the box: 2000 x 1000 in 1024 x
// 1024 has ratios 0.512 and 1.024 and becomes 1024 x 512. A size or box that is not positive skips
// scaling and returns the input with each side raised to at least 1.
std::pair<int, int> AutoGuankaJson::FitSize(int width, int height, int w, int h) {
    if (width <= 0 || height <= 0 || w <= 0 || h <= 0) return {std::max(width, 1), std::max(height, 1)};
    double scale = std::min(double(w) / width, double(h) / height);
    // Truncated, with room for the rounding of the division (300 x 1024/600 is 512).
    auto side = [scale](int n) { return std::max(1, int(std::floor(scale * n + 1e-6))); };
    // A very thin image keeps one pixel: 3000 x 2 in a 256 box would otherwise get height 0.
    return {side(width), side(height)};
}

std::string AutoGuankaJson::ItemFileText(const std::string& place, const std::vector<GuankaJsonItemInfo>& items) {
    // The ordered variant keeps insertion order, so "type" is written before "items"; the plain
    // one would sort the keys.
    nlohmann::ordered_json root;
    root["type"] = place;
    root["items"] = nlohmann::ordered_json::array();
    for (const auto& item : items) root["items"].push_back({{"id", item.id}});
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AutoGuankaJson::Start() {
    // Emptied first so that a second Start does not list the places twice.
    listImage.clear();
    std::string game = engine::Resources::assetsRoot() + "/" + CloudRes::main().rootPathGameRes();
    dirRootImage = game + "/image/";
    dirRootImageThumb = game + "/image_thumb/";
    dirRootGuanka = game + "/guanka_new/";
    for (const auto& place : PlaceList()) {
        if (!place) continue;
        ItemInfo info;
        info.id = place->id;
        listImage.push_back(info);
    }
}

void AutoGuankaJson::OnClickBtnGuanka() {
    // The answer is not looked at, so a refused place does not stop the ones after it.
    for (const auto& info : listImage) CreateGuankaJsonFile(info);
}

bool AutoGuankaJson::CreateGuankaJsonFile(const ItemInfo& infoImage) {
    const std::string& place = infoImage.id;
    // Checked before the id becomes part of a path; one such as "../x" would lead out of the root
    // folders.
    if (!IsPlaceId(place)) {
        Log::Error("AutoGuankaJson: place id \"" + place + "\" cannot name files (letters, digits, _ and - only): skipped");
        return false;
    }
    std::string dir = dirRootImage + place;
    std::string dirThumb = dirRootImageThumb + place;
    // The list is shared by all places, so after a run it holds only the items of the last place
    // handled.
    listGuankaJson.clear();
    std::string csv = "KEY,CN,EN\n";
    for (const std::string& file : tools::SortedFiles(dir, std::vector<std::string>{"png", "jpg"}, false)) {
        GuankaJsonItemInfo info;
        info.id = FileUtil::GetFileName(file);
        std::string ext = FileUtil::GetFileExt(file);
        // The order matters: the first call saves over the source file, and the second reads that
        // file again, so the thumbnail is made from the fitted image. If the first fails, no
        // thumbnail is tried, and either failure leaves the image out of both text files.
        if (!ConvertImage(file, dir, info, ext, 1024, 1024) || !ConvertImage(file, dirThumb, info, ext, 256, 256))
            continue;
        listGuankaJson.push_back(info);
        // The two language columns stay empty for filling in: "cat" gives the row "cat,,".
        csv += CsvField(info.id) + ",,\n";
    }
    FileUtil::CreateDir(dirRootGuanka);
    bool ok = SaveString(dirRootGuanka + "item_" + place + ".json", ItemFileText(place, listGuankaJson));
    // SaveString stands before "&& ok" so that the CSV is written even when the item file failed.
    ok = SaveString(dirRootGuanka + place + ".csv", csv) && ok;
    Log::Debug("CreateGuankaJsonFile Finished");
    return ok;
}

bool AutoGuankaJson::ConvertImage(const std::string& pathImgae, const std::string& savedir,
                                  const GuankaJsonItemInfo& info, const std::string& ext, int w, int h) {
    auto tex = LoadTexture::LoadFromFile(pathImgae);
    // The size check also keeps the division in the log line below from dividing by zero.
    if (!tex || tex->width() <= 0 || tex->height() <= 0) {
        Log::Error("AutoGuankaJson: cannot read the image " + pathImgae + ": left out");
        return false;
    }
    auto [nw, nh] = FitSize(tex->width(), tex->height(), w, h);
    Log::Debug("autoguankajson scale=" + std::to_string(double(nw) / tex->width()) +
               " tex.width=" + std::to_string(tex->width()));
    auto out = TextureUtil::ConvertSize(*tex, nw, nh);
    FileUtil::CreateDir(savedir);
    return TextureUtil::SaveTextureToFile(*out, savedir + "/" + info.id + "." + ext);
}

bool AutoGuankaJson::SaveString(const std::string& path, const std::string& content) {
    return FileUtil::SaveString(path, content);
}
