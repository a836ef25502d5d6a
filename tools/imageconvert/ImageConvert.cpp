/*
 * Makes the icon set and fits background pictures. Init only plans: it fills listItem with source,
 * target and size for the normal and HD variants. OnConvertIcon then makes the main icons, which
 * include the rounded icon_android.png, and only afterwards works through listItem, because many
 * entries use that rounded file as their source. OnConvertBg is independent of the list and
 * rewrites its pictures in place.
 */
#include "tools/imageconvert/ImageConvert.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextureRaw.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/FileUtil.h"
#include "foundation/LoadTexture.h"
#include "foundation/ResManager.h"
#include "foundation/TextureUtil.h"

using engine::Log;
using engine::Texture;

namespace {

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A blank part is left out along with its slash: root "/out" with type "kids" and a blank name
// gives "/out/kids".
std::string AppSubDir(const std::string& root) {
    std::string dir = root;
    for (const std::string& part : {Config::main().appKeyType(), Config::main().appKeyName()})
        if (!Common::BlankString(part)) dir += "/" + part;
    return dir;
}

const char* Variant(bool ishd) { return ishd ? "iconhd" : "icon"; }

// Logs the failure itself, so callers that ignore the answer still leave a trace and go on with
// the next file.
bool Save(const Texture& tex, const std::string& path) {
    if (TextureUtil::SaveTextureToFile(tex, path)) return true;
    Log::Error("ImageConvert cannot write " + path);
    return false;
}

}  // namespace

const std::vector<int> ImageConvert::imageSizeIos = {20, 29, 40, 50, 57, 58, 60, 72, 76, 80,
                                                     87, 100, 114, 120, 144, 152, 167, 180, 1024};
const std::vector<ImageConvert::SizeName> ImageConvert::imageSizeAndroid = {
    {72, "mipmap-hdpi"}, {48, "mipmap-mdpi"}, {96, "mipmap-xhdpi"}, {144, "mipmap-xxhdpi"}, {192, "mipmap-xxxhdpi"}};
const std::vector<int> ImageConvert::imageSizeQQ = {16};
const std::vector<int> ImageConvert::imageSizeShare = {16, 28, 80, 120, 108, 512};
const std::vector<int> ImageConvert::imageSizeXiaomi = {90, 136, 168, 192, 224};
const std::vector<int> ImageConvert::imageSizeHuawei = {216};
// Pairs in a list, not a map by size, because one size can serve several names, as 24 does here.
const std::vector<ImageConvert::SizeName> ImageConvert::imageSizeMicrosoft = {
    {88, "Square44x44Logo.scale-200"},
    {24, "Square44x44Logo.targetsize-24"},
    {24, "Square44x44Logo.targetsize-24_altform-unplated"},
    {300, "Square150x150Logo.scale-200"},
    {50, "StoreLogo"},
    {48, "LockScreenLogo.scale-200"}};
const std::vector<int> ImageConvert::imageSizeAndroidMain = {512, 200, 192, 222, 256, 124};

ImageConvert& ImageConvert::main() {
    // Built on first use and kept until the process ends. The two folders must be set before Init,
    // which builds its paths from them.
    static ImageConvert* instance = [] {
        auto* c = new ImageConvert();
        c->dirResourceData = ResManager::dirResourceData();
        c->dirProjectOutPut = ResManager::dirProjectOutPut();
        c->Init();
        return c;
    }();
    return *instance;
}

std::string ImageConvert::GetRootDirResourceData() const { return AppSubDir(dirResourceData); }

std::string ImageConvert::GetRootDirOutPut() const { return AppSubDir(dirProjectOutPut); }

std::string ImageConvert::GetRootDirBg() const { return GetRootDirResourceData() + "/Resources/App/UI/Bg"; }

std::string ImageConvert::GetRootDirIconSrc(bool ishd) const {
    return GetRootDirResourceData() + "/" + Variant(ishd);
}

// The jpg wins when both exist. The png path is returned even when neither does, so callers have
// to test the result with IsFile.
std::string ImageConvert::GetIconFile(bool ishd) const {
    std::string jpg = GetRootDirIconSrc(ishd) + "/icon.jpg";
    return IsFile(jpg) ? jpg : GetRootDirIconSrc(ishd) + "/icon.png";
}

std::string ImageConvert::GetRootDirSaveIcon(bool ishd) const { return GetRootDirOutPut() + "/" + Variant(ishd); }

void ImageConvert::Init() {
    // Without this, each further Init would append the whole plan again.
    listItem.clear();
    AddVariant(false);
    AddVariant(true);
}

// Plans one variant without reading any picture: 19 iOS entries, 5 Android, 26 for the four
// targets (13 sizes, square and rounded) and 6 Microsoft, 56 in all and 112 for both variants.
void ImageConvert::AddVariant(bool ishd) {
    const std::string icon = GetIconFile(ishd), save = GetRootDirSaveIcon(ishd);
    // Must match the name ConvertMainIcon saves the rounded icon under; otherwise the rounded
    // entries find no source and are skipped.
    const std::string rounded = save + "/icon_android.png";
    auto add = [this](const std::string& src, const std::string& dst, int s) { listItem.push_back({src, dst, s, s}); };
    for (int s : imageSizeIos) add(icon, save + "/ios/icon_" + std::to_string(s) + ".png", s);
    for (const auto& [s, dir] : imageSizeAndroid) add(rounded, save + "/android/" + dir + "/app_icon.png", s);
    const std::pair<const char*, const std::vector<int>*> targets[] = {
        {"qq", &imageSizeQQ}, {"share", &imageSizeShare}, {"xiaomi", &imageSizeXiaomi}, {"huawei", &imageSizeHuawei}};
    for (const auto& [target, sizes] : targets) {
        for (int s : *sizes) {
            std::string dir = save + "/" + target;
            add(icon, dir + "/icon_" + std::to_string(s) + ".png", s);
            add(rounded, dir + "/icon_android_" + std::to_string(s) + ".png", s);
        }
    }
    for (const auto& [s, name] : imageSizeMicrosoft) add(rounded, save + "/microsoft/" + name + ".png", s);
}

void ImageConvert::OnConvertIcon() {
    // Planned afresh because GetIconFile chooses between jpg and png by what is on disk at that
    // moment, which may have changed since main() built the list.
    Init();
    ConvertMainIcon(false);
    ConvertMainIcon(true);
    // Has to come after both main icons, since the rounded entries read the files those calls
    // write. One failed entry does not stop the rest.
    for (const IconInfo& info : listItem) DoConvertIcon(info);
}

bool ImageConvert::ConvertMainIcon(bool ishd) {
    const std::string iconFile = GetIconFile(ishd);
    // A variant without a source icon is passed over without a log line.
    if (!IsFile(iconFile)) return false;
    const std::string save = GetRootDirSaveIcon(ishd);
    FileUtil::CreateDir(save);
    Log::Debug("ImageConvert icon_path=" + iconFile);
    auto icon = LoadTexture::LoadFromFile(iconFile);
    if (!icon) {
        Log::Error("ImageConvert: not a picture: " + iconFile);
        return false;
    }
    // Only a warning, as the work goes on: a 1024 x 512 icon is squeezed to 512 x 512, halving its
    // width but not its height.
    if (icon->width() != icon->height())
        Log::Warning("ImageConvert: the icon is not square (" + std::to_string(icon->width()) + " x " +
                     std::to_string(icon->height()) + "), its sizes are stretched: " + iconFile);
    const std::string roundedFile = save + "/icon_android.png";
    if (!Save(*RoundRectTexture(*icon), roundedFile)) return false;
    // Read back from disk, so the sizes made here start from the same saved picture as the rounded
    // entries of listItem.
    auto rounded = LoadTexture::LoadFromFile(roundedFile);
    if (!rounded) return false;
    for (int s : imageSizeAndroidMain) ConvertAndroidImage(*rounded, ishd, s);
    auto icon512 = TextureUtil::ConvertSize(*icon, 512, 512);
    Save(*icon512, save + "/icon_512.png");
    Save(*icon512, save + "/icon_512.jpg");
    Save(*TextureUtil::ConvertSize(*icon, 1024, 1024), save + "/icon_1024.jpg");
    Save(*TextureUtil::ConvertSize(*rounded, 1024, 1024), save + "/icon_android_1024.jpg");
    // True means the rounded icon was saved and read back; a later size that could not be written
    // is only logged.
    return true;
}

void ImageConvert::ConvertAndroidImage(const Texture& tex, bool ishd, int w_dst) {
    auto sized = TextureUtil::ConvertSize(tex, w_dst, w_dst);
    const std::string base = GetRootDirSaveIcon(ishd) + "/icon_android_" + std::to_string(w_dst);
    Save(*sized, base + ".png");
    Save(*sized, base + ".jpg");
}

ImageConvert::TexPtr ImageConvert::RoundRectTexture(const Texture& tex) {
    // The radius constant is meant for an icon 1024 wide, so one 512 wide gets half of it and the
    // corners keep the same look.
    const float value = kRoundRectRadiusIcon / 1024.f;
    Log::Debug("RoundRectTexture:value=" + std::to_string(value));
    // The radius is that share of the icon's width.
    return TextureUtil::RoundRectTexture(tex, value * tex.width());
}

bool ImageConvert::DoConvertIcon(const IconInfo& info) {
    if (!IsFile(info.srcPath)) return false;
    auto tex = LoadTexture::LoadFromFile(info.srcPath);
    if (!tex) {
        Log::Error("ImageConvert: not a picture: " + info.srcPath);
        return false;
    }
    // The source's own format is passed along, whereas ConvertAndroidImage leaves that argument
    // out.
    auto sized = TextureUtil::ConvertSize(*tex, info.w, info.h, engine::FormatOf(*tex));
    // The targets lie in subfolders such as ios or android/mipmap-hdpi, which ConvertMainIcon does
    // not create.
    FileUtil::CreateDirByFilePath(info.dstPath);
    return Save(*sized, info.dstPath);
}

// Gathers the startup picture and the backgrounds first and converts them afterwards, so files are
// not rewritten while their folder is still being listed.
void ImageConvert::OnConvertBg() {
    std::vector<std::string> pics = {GetRootDirResourceData() + "/GameData/startup.jpg"};
    std::error_code ec;
    // With the error code, a missing folder yields an empty loop and the startup picture is still
    // handled.
    for (const auto& entry : std::filesystem::directory_iterator(GetRootDirBg(), ec)) {
        std::string path = entry.path().generic_string();
        // Compares the last three characters, so "JPG" and "jpeg" do not match. The length test
        // keeps size() - 3 from wrapping round on very short paths.
        std::string ext = path.size() >= 3 ? path.substr(path.size() - 3) : "";
        if (entry.is_regular_file(ec) && (ext == "png" || ext == "jpg")) pics.push_back(path);
    }
    for (const std::string& pic : pics) {
        // The startup picture was listed without checking that it exists.
        if (!IsFile(pic)) continue;
        Log::Debug("OnConvertBg pic=" + pic);
        auto tex = LoadTexture::LoadFromFile(pic);
        if (!tex) {
            Log::Error("OnConvertBg: not a picture: " + pic);
            continue;
        }
        // The box is turned to suit the picture; a square one counts as wide because the
        // comparison is strict.
        const bool tall = tex->height() > tex->width();
        const int boxW = tall ? kBgBoxShort : kBgBoxLong, boxH = tall ? kBgBoxLong : kBgBoxShort;
        const float scale = Common::GetBestFitScale(float(tex->width()), float(tex->height()), float(boxW), float(boxH));
        Log::Debug("OnConvertBg scale =" + std::to_string(scale) + " w= h=" + std::to_string(boxH));
        // Fractions are cut off, not rounded: 1001 x 0.5 gives 500.
        const int w = int(std::trunc(tex->width() * scale)), h = int(std::trunc(tex->height() * scale));
        // Saved over the original, so another run starts from the picture already scaled.
        Save(*TextureUtil::ConvertSize(*tex, w, h, engine::FormatOf(*tex)), pic);
    }
}
