/*
 * Looks up image paths and borders by key across a fixed stack of JSON layers. The constructor
 * creates the layers, adds the cloud one only if its file exists, and then loads them. Most
 * queries walk Layers() in order and stop at the first useful answer, while GetImageBoard has its
 * own fallback rule. All callers of main() share one lazily made instance, so a border set through
 * SetImageBoard is seen by later lookups.
 */
#include "foundation/ImageRes.h"

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "foundation/ResManager.h"
#include "foundation/CloudRes.h"

using engine::Log;

namespace {
// main() and ResetMain() share this one pointer, which is built on first use.
std::unique_ptr<ImageRes>& Slot() {
    static std::unique_ptr<ImageRes> s;
    return s;
}

std::shared_ptr<ImageResInternal> MakeLayer(const std::string& file) {
    auto layer = std::make_shared<ImageResInternal>();
    layer->fileJson = file;
    return layer;
}
}  // namespace

ImageRes& ImageRes::main() {
    auto& s = Slot();
    if (!s) s = std::make_unique<ImageRes>();
    return *s;
}

// References obtained earlier from main() dangle after this call.
void ImageRes::ResetMain() { Slot().reset(); }

ImageRes::ImageRes() {
    imageResApp = MakeLayer("ConfigData/Image/ImageResApp.json");
    imageResAppCommon = MakeLayer("ConfigData/Image/ImageResAppCommon.json");
    imageResCommon = MakeLayer("ConfigDataCommon/Image/ImageRes.json");
    imageResDefault = MakeLayer("UI/ImageResDefault.json");
    for (auto& l : {imageResApp, imageResAppCommon, imageResCommon, imageResDefault}) listItem.push_back(l);
    std::string cloudFile = CloudRes::main().rootPath() + "/ImageResCloudRes.json";
    // Tested only once, here: a cloud file that arrives later is picked up after ResetMain() and a
    // new main().
    if (FileUtil::FileIsExist(cloudFile)) {
        imageResCloudRes = MakeLayer(cloudFile);
        listItem.push_back(imageResCloudRes);
    }
    Load();
}

// Leaves out an absent cloud layer, so callers can use each pointer without a null test.
std::vector<std::shared_ptr<ImageResInternal>> ImageRes::Layers() const {
    std::vector<std::shared_ptr<ImageResInternal>> out = {imageResApp, imageResAppCommon, imageResCommon,
                                                          imageResDefault};
    if (imageResCloudRes) out.push_back(imageResCloudRes);
    return out;
}

std::string ImageRes::GetImage(const std::string& key) const {
    if (Common::BlankString(key)) return "";
    std::string ret;
    for (auto& layer : Layers()) {
        ret = layer->GetImage(key);
        // Cloud paths come relative to the download folder: "img/a.png" becomes dirCloudRes() +
        // "/img/a.png", while "../a.png" is logged and dropped. This layer is last, so a dropped
        // path makes the result "".
        if (layer == imageResCloudRes) {
            if (Common::BlankString(ret)) {
                ret.clear();
            } else if (!FileUtil::IsSafeRelativePath(ret)) {
                Log::Error("ImageRes GetImage refused cloud path key=" + key + " path=" + ret);
                ret.clear();
            } else {
                ret = ResManager::dirCloudRes() + "/" + ret;
            }
        }
        if (!Common::BlankString(ret)) break;
    }
    return ret;
}

std::string ImageRes::GetImageBoardString(const std::string& key) const {
    if (Common::BlankString(key)) return "";
    for (auto& layer : Layers()) {
        std::string s = layer->GetImageBoardString(key);
        if (!Common::BlankString(s)) return s;
    }
    return "";
}

// Tells whether the board member is present, whatever its value, so GetImageBoard may still be
// zero.
bool ImageRes::IsHasBoard(const std::string& key) const {
    if (Common::BlankString(key)) return false;
    for (auto& layer : Layers())
        if (layer->IsHasBoard(key)) return true;
    return false;
}

bool ImageRes::IsContainsKey(const std::string& key) const {
    if (Common::BlankString(key)) return false;
    for (auto& layer : Layers())
        if (layer->IsHasKey(key)) return true;
    return false;
}

Vector4 ImageRes::GetImageBoard(const std::string& key) const {
    Vector4 board;
    if (Common::BlankString(key)) return board;
    if (imageResApp->IsHasKey(key)) {
        // Having the key is enough to pass over the app-common layer, even with a zero border. If
        // the app entry has no board, app-common has "1,2,3,4" and common has "5,6,7,8", the
        // result is 5,6,7,8.
        board = imageResApp->GetImageBoard(key);
    } else if (imageResAppCommon->IsHasKey(key)) {
        board = imageResAppCommon->GetImageBoard(key);
    }
    for (auto& layer : {imageResCommon, imageResDefault, imageResCloudRes}) {
        if (!board.IsZero()) break;
        // The cloud pointer may be null in this list.
        if (layer && layer->IsHasKey(key)) board = layer->GetImageBoard(key);
    }
    return board;
}

void ImageRes::SetImageBoard(const std::string& key, Vector4 board) {
    // Each layer decides for itself: one that lacks the key or already has a board stays
    // unchanged.
    for (auto& layer : Layers()) layer->SetImageBoard(key, board);
}
