// The icon-set converter on a temporary build-machine tree: the files of
// each group for a 1024 icon, which of them are rounded, their sizes, the
// choice of icon file, the variant without an icon, and the background refit.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/LoadTexture.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/imageconvert/ImageConvert.h"

namespace fs = std::filesystem;
using engine::Color32;
using engine::Texture;

namespace {

// The tests fill a temporary tree with solid-colour pictures, run OnConvertIcon or OnConvertBg on
// a converter whose roots point there, and load the results back from disk. Icons are read from
// one folder and written to another, with a separate pair for the plain and the HD variant, while
// backgrounds are rewritten in place. A corner's alpha tells whether a file was rounded, and the
// centre colour tells which icon it was made from.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class ImageConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = tooltest::MakeTempDir("imageconvert");
        ASSERT_FALSE(root.empty());
        // Both roots are redirected before a test asks for any path, which keeps reading and
        // writing inside the temporary folder.
        conv.dirResourceData = (root / "res").string();
        conv.dirProjectOutPut = (root / "out").string();
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The assertion leaves only this helper when it fails. The test is marked as failed but
    // carries on after the call.
    void WriteIcon(bool ishd, const std::string& name, Color32 c, int size = 1024) {
        fs::create_directories(conv.GetRootDirIconSrc(ishd));
        ASSERT_TRUE(Texture(size, size, c).Save(conv.GetRootDirIconSrc(ishd) + "/" + name));
    }
    static std::shared_ptr<Texture> Load(const fs::path& p) { return LoadTexture::LoadFromFile(p.string()); }

    fs::path root;
    ImageConvert conv;
};

// Files under a folder by their first folder below it ("" for files directly in it).
std::map<std::string, int> CountByGroup(const fs::path& dir) {
    std::map<std::string, int> n;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        // Folders are visited too and must not be counted as files.
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), dir);
        // Deeper files count for their top folder, so android/mipmap-mdpi/app_icon.png goes to
        // "android". A file directly in the folder has no parent path and goes to the empty name.
        ++n[rel.has_parent_path() ? rel.begin()->string() : ""];
    }
    return n;
}

TEST_F(ImageConvertTest, OneIconGivesEveryStoreFileByGroupAndLeavesTheOtherVariantAlone) {
    WriteIcon(false, "icon.png", kRed);
    conv.OnConvertIcon();

    const fs::path save = conv.GetRootDirSaveIcon(false);
    auto n = CountByGroup(save);
    EXPECT_EQ(n[""], 17) << "main";
    EXPECT_EQ(n["ios"], 19);
    EXPECT_EQ(n["android"], 5);
    EXPECT_EQ(n["qq"] + n["share"] + n["xiaomi"] + n["huawei"], 26);
    EXPECT_EQ(n["microsoft"], 6);
    // The sum runs over every group found, so a file in an unexpected folder would break the total
    // even though the groups above are right: 17 + 19 + 5 + 26 + 6 = 73.
    int total = 0;
    for (const auto& [group, count] : n) total += count;
    EXPECT_EQ(total, 73);
    EXPECT_FALSE(fs::exists(conv.GetRootDirSaveIcon(true))) << "no HD icon, no HD tree";

    struct Case {
        const char* file;
        int size;
        bool roundedCorner;
    };
    // The rows mix rounded and square files, from 1024 down to 24 pixels, so that both kinds are
    // seen in the main folder and in the groups.
    const Case cases[] = {
        {"ios/icon_1024.png", 1024, false},
        {"icon_android.png", 1024, true},
        {"android/mipmap-xxxhdpi/app_icon.png", 192, true},
        {"android/mipmap-mdpi/app_icon.png", 48, true},
        {"share/icon_512.png", 512, false},
        {"xiaomi/icon_android_224.png", 224, true},
        {"microsoft/Square44x44Logo.targetsize-24_altform-unplated.png", 24, true},
        {"icon_android_222.png", 222, true},
        {"icon_512.png", 512, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto tex = Load(save / c.file);
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->width(), c.size);
        EXPECT_EQ(tex->height(), c.size);
        EXPECT_EQ(tex->GetPixel(0, 0).a, c.roundedCorner ? 0 : 255);
        // The centre lies far from any rounding and the icon is one colour, so scaling must leave
        // it exactly red.
        EXPECT_EQ(tex->GetPixel(c.size / 2, c.size / 2), kRed);
    }
    // Two of these are JPEGs under the Android names, whose PNG form is rounded. JPEG cannot store
    // transparency, so their corners must come out opaque.
    for (const char* jpg : {"icon_1024.jpg", "icon_android_1024.jpg", "icon_android_124.jpg", "icon_512.jpg"}) {
        auto tex = Load(save / jpg);
        ASSERT_TRUE(tex) << jpg;
        EXPECT_EQ(tex->GetPixel(0, 0).a, 255) << jpg << " has no alpha";
    }
}

TEST_F(ImageConvertTest, JpegIconWinsOverPngAndAnIconWrittenLaterIsUsed) {
    WriteIcon(true, "icon.png", kRed, 64);
    // The list is built while only the PNG exists. The JPEG written afterwards must still win, so
    // the source has to be chosen again when the conversion runs.
    conv.Init();
    ASSERT_EQ(conv.listItem.size(), 2u * 56) << "each variant: 19 iOS, 5 Android, 26 store targets, 6 Windows";
    // The plain variant takes entries 0 to 55, so 56 is where the HD ones begin.
    EXPECT_EQ(conv.listItem[56].srcPath, conv.GetRootDirIconSrc(true) + "/icon.png") << "the first HD entry";
    WriteIcon(true, "icon.jpg", kBlue, 64);
    conv.OnConvertIcon();

    const fs::path save = conv.GetRootDirSaveIcon(true);
    for (const char* file : {"ios/icon_20.png", "icon_android.png", "huawei/icon_216.png"}) {
        auto tex = Load(save / file);
        ASSERT_TRUE(tex) << file;
        Color32 c = tex->GetPixel(tex->width() / 2, tex->height() / 2);
        // Limits are used instead of equality because JPEG compression may shift the blue
        // slightly. The red PNG would give 255 and 0 and fail both.
        EXPECT_LT(c.r, 30) << file;
        EXPECT_GT(c.b, 220) << file;
    }
    EXPECT_FALSE(fs::exists(conv.GetRootDirSaveIcon(false)));
}

TEST_F(ImageConvertTest, IconThatIsNotAPictureWritesNothing) {
    fs::create_directories(conv.GetRootDirIconSrc(false));
    // The name is right and the file exists, so only decoding it can reveal that it is no icon.
    tooltest::WriteText(fs::path(conv.GetRootDirIconSrc(false)) / "icon.png", "not a picture");
    conv.OnConvertIcon();
    EXPECT_FALSE(fs::exists(fs::path(conv.GetRootDirSaveIcon(false)) / "icon_android.png"));
    // Not even the group's folder may appear, so a bad icon must be noticed before any output is
    // prepared.
    EXPECT_FALSE(fs::exists(fs::path(conv.GetRootDirSaveIcon(false)) / "ios"));
}

TEST_F(ImageConvertTest, BackgroundsAreRefitIntoTheTabletBoxByTheirShape) {
    struct Case {
        const char* file;
        int w, h, outW, outH;
    };
    // The longer side becomes 2732 and the other follows the shape. For 100 x 200 the factor is
    // 13.66, giving 1366. For 300 x 100 the height would be 910.67 and is cut to 910.
    const Case cases[] = {
        {"tall.png", 100, 200, 1366, 2732},
        {"wide.jpg", 300, 100, 2732, 910},
    };
    fs::create_directories(conv.GetRootDirBg());
    for (const Case& c : cases) ASSERT_TRUE(Texture(c.w, c.h, kRed).Save(conv.GetRootDirBg() + "/" + c.file));
    // A file that is not a picture lies among the backgrounds and must be passed over without
    // stopping the others.
    tooltest::WriteText(fs::path(conv.GetRootDirBg()) / "notes.txt", "left alone");
    conv.OnConvertBg();
    for (const Case& c : cases) {
        // The result is read from the path the input was written to, since the refit replaces the
        // file.
        auto tex = Load(fs::path(conv.GetRootDirBg()) / c.file);
        ASSERT_TRUE(tex) << c.file;
        EXPECT_EQ(tex->width(), c.outW) << c.file;
        EXPECT_EQ(tex->height(), c.outH) << c.file;
    }
    EXPECT_EQ(tooltest::ReadText(fs::path(conv.GetRootDirBg()) / "notes.txt"), "left alone");
}

}  // namespace
