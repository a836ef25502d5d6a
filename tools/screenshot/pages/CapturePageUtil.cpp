/*
 * Helpers the capture page views call while they wake, lay out and finish. The loaders log a
 * failed load and return null, and SetPicture accepts that null, so a missing picture does not
 * stop a page. PlaceCopyRightTexts builds on CoverParent: the background gets its size first and
 * the texts are placed from it.
 */
#include "tools/screenshot/pages/CapturePageUtil.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Config.h"
#include "foundation/FileUtil.h"
#include "foundation/LoadTexture.h"
#include "foundation/ResManager.h"
#include "foundation/TextureUtil.h"
#include "tools/cmdtool/CmdToolData.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/view/UIView.h"
#include "uikit/widget/UIImage.h"

namespace capture {

// Casts across from the view's controller to ShotTarget. The result is empty when the view has no
// controller, when the controller is no ShotTarget, or when no target was set.
std::optional<ScreenShotInfo> TargetOf(const UIView& view) {
    if (auto* t = dynamic_cast<ShotTarget*>(view.controller())) return t->infoScreenShot;
    return std::nullopt;
}

std::shared_ptr<engine::Texture> LoadGameDataPicture(const std::string& stem) {
    std::string base = ResManager::dirGameData() + "/" + stem;
    std::string png = base + ".png";
    // Only the PNG is tested for, as an asset and as a plain file. The JPG is the fallback without
    // a test, so with neither present the error names the .jpg path.
    bool havePng = FileUtil::FileIsExistAsset(png) || FileUtil::FileIsExist(png);
    std::string path = havePng ? png : base + ".jpg";
    auto tex = LoadTexture::LoadFileAuto(path);
    if (!tex) engine::Log::Error("capture page: no picture " + path);
    return tex;
}

std::shared_ptr<engine::Texture> LoadJobPicture(const std::string& path) {
    // An empty path means the job names no picture, so it is not logged as an error.
    if (path.empty()) return nullptr;
    auto tex = LoadTexture::LoadFromFile(path);
    if (!tex) engine::Log::Error("capture page: the job's picture " + path + " does not load");
    return tex;
}

std::shared_ptr<engine::Texture> LoadCopyRightBackground() {
    std::string pic = "UI/ScreenShot/CopyRight/bg_huawei_" + Config::main().GetAppStoreAcount("huawei");
    auto tex = LoadTexture::LoadFromResource(pic);
    if (!tex) engine::Log::Error("capture page: no copyright background " + pic);
    return tex;
}

void SetPicture(UIImage* image, const std::shared_ptr<engine::Texture>& tex) {
    // A null texture leaves the image with the picture it already had.
    if (image && tex) image->UpdateImageTexture(tex);
}

void CoverParent(UIImage* image) {
    engine::Image* img = image ? image->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!img || !img->sprite || !img->sprite->texture()) return;
    auto* rt = image->gameObject()->GetComponent<engine::RectTransform>();
    engine::GameObject* parent = image->gameObject()->parent();
    auto* prt = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || !prt) return;
    engine::Rect box = prt->rect();
    float tw = static_cast<float>(img->sprite->texture()->width());
    float th = static_cast<float>(img->sprite->texture()->height());
    if (box.width <= 0 || box.height <= 0 || tw <= 0 || th <= 0) return;
    // The larger ratio fills both sides and lets the other overflow. A 400 x 400 picture in a 1000
    // x 500 parent has ratios 2.5 and 1.25; 2.5 gives 1000 x 1000, and 250 stick out above and
    // below.
    float s = std::max(box.width / tw, box.height / th);
    // Both anchors go to one point so that the size delta set below is the size itself, not an
    // addition to the parent's.
    rt->set_anchorMin({0.5f, 0.5f});
    rt->set_anchorMax({0.5f, 0.5f});
    rt->set_sizeDelta({tw * s, th * s});
    rt->set_anchoredPosition({0, 0});
}

void PlaceCopyRightTexts(UIImage* bg, engine::Text* name, engine::Text* appId) {
    if (!bg) return;
    // Must come before the size is read, as the text places are fractions of the covered size.
    CoverParent(bg);
    auto* rt = bg->gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) return;
    engine::Vec3 scale = bg->gameObject()->localScale();
    float w = rt->rect().width * scale.x, h = rt->rect().height * scale.y;
    engine::Log::Debug(engine::Log::Cat("w=", w, " h=", h));
    engine::Vec2 b = rt->anchoredPosition();
    // The fractions count from the background's corner at b minus half its size. With a 750 x 1334
    // background at (0, 0), the name lands at x = -375 + 0.74 * 750 = 180 and y = -667 + 1079 =
    // 412, and the app id at (-53, 375).
    auto place = [&](engine::Text* t, float fx, float fy) {
        if (!t) return;
        if (auto* trt = t->gameObject()->GetComponent<engine::RectTransform>())
            trt->set_anchoredPosition({b.x - w / 2 + fx * w, b.y - h / 2 + fy * h});
    };
    place(name, 0.74f, 0.8088456f);
    place(appId, 0.42933333f, 0.78110945f);
}

void SaveJobScreenAndQuit() {
    // Saving comes before Quit, as the job's output is made from the running screen.
    CmdToolData::main().SaveScreen();
    engine::Application::Quit();
}

// A null root is treated like a missing child: logged, and null returned, which callers have to
// test.
engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    engine::GameObject* go = root ? root->Find(name) : nullptr;
    if (!go) engine::Log::Error("capture page: no child " + name);
    return go;
}

}  // namespace capture
