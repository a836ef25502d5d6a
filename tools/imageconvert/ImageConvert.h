#pragma once
// The icon-set converter of the desktop tools: one square app icon becomes
// the icon files of every store and platform (a rounded Android icon, iOS
// sizes, Android density folders, the qq, share, xiaomi and huawei targets
// and the Windows store logos), once from "icon" and once from "iconhd".
//
// Input: <resource-data root>/icon[hd]/icon.jpg, else icon.png.
// Output: <output root>/icon[hd]/..., every file rewritten on each run.
// The rounded icon (icon_android.png) is written first; the Android, the
// second file of each store target and the Windows entries are resized from
// it, the iOS entries and the first file of each store target from the
// unrounded icon.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/imageconvert/IconInfo.h"

namespace engine {
class Texture;
}

class ImageConvert {
public:
    using TexPtr = std::shared_ptr<engine::Texture>;
    using SizeName = std::pair<int, const char*>;

    // The corner radius of a 1024-pixel icon; other sizes scale with it.
    static constexpr int kRoundRectRadiusIcon = 156;
    // The box background pictures are refitted into (taller than wide; the
    // other way round for wide pictures).
    static constexpr int kBgBoxShort = 2048, kBgBoxLong = 2732;

    static const std::vector<int> imageSizeIos;
    static const std::vector<SizeName> imageSizeAndroid;  // with the density folder
    static const std::vector<int> imageSizeQQ, imageSizeShare, imageSizeXiaomi, imageSizeHuawei;
    static const std::vector<SizeName> imageSizeMicrosoft;  // with the logo name
    // The rounded icon's extra sizes, each as PNG and JPEG.
    static const std::vector<int> imageSizeAndroidMain;

    static ImageConvert& main();

    // The build machine's roots, without the app's type and key name; the
    // tool build sets them from its settings (tests point them at a folder).
    std::string dirResourceData, dirProjectOutPut;

    std::vector<IconInfo> listItem;

    // Builds listItem for both variants from the files present now.
    void Init();

    // <dirResourceData>/<app type>/<app key name>, and the same under dirProjectOutPut.
    std::string GetRootDirResourceData() const;
    std::string GetRootDirOutPut() const;
    std::string GetRootDirBg() const;
    std::string GetRootDirIconSrc(bool ishd) const;
    std::string GetIconFile(bool ishd) const;
    std::string GetRootDirSaveIcon(bool ishd) const;

    // The whole conversion: both main icons, then every list entry. The list
    // is built again first, so an icon written since the last run is used.
    void OnConvertIcon();
    // False when the variant's icon file is missing or cannot be read.
    bool ConvertMainIcon(bool ishd);
    void ConvertAndroidImage(const engine::Texture& tex, bool ishd, int w_dst);
    TexPtr RoundRectTexture(const engine::Texture& tex);
    // False when the entry's source is missing (skipped) or it cannot be written.
    bool DoConvertIcon(const IconInfo& info);

    // Refits the start-up picture and the UI backgrounds into the largest
    // tablet size, overwriting each.
    void OnConvertBg();
    void OnConvertScreenShot() {}

private:
    void AddVariant(bool ishd);
};
