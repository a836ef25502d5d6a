/*
 * Checks path splitting, the safe-path test, UTF-8 repair, layered reading and file chores of
 * FileUtil. The path and text tests work on literals alone, while the others run on
 * FoundationTest, which gives each test a temporary root with Resources, Assets and plain folders.
 * Files go in through the fixture's helpers, which also clear the resource cache, so the next
 * lookup sees them. A test that removes a packaged resource directly has to clear that cache
 * itself. Failures that are logged as well as returned are checked through ErrorContains.
 */
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "engine/core/Application.h"
#include "foundation/FileUtil.h"
#include "foundation/ResManager.h"
#include "tests/foundation/FoundationTestSupport.h"

using foundationtest::FoundationTest;
namespace fs = std::filesystem;

namespace {

// One input with the result expected from each splitter. beforeExt keeps the trailing dot and
// beforeExtNoDot drops it; dir is compared with both GetFileDir and GetLastDir.
struct PathCase {
    const char* path;
    const char* name;
    const char* ext;
    const char* dir;
    const char* beforeExt;
    const char* beforeExtNoDot;
};

TEST(FileUtilPaths, SplitsPathsAsDocumented) {
    // Only the last dot of the last part splits off an extension, so "c.tar.gz" gives "c.tar" and
    // "gz". A path without a slash comes back whole as its own folder: "plain" gives the folder
    // "plain", not an empty text.
    const PathCase cases[] = {
        {"a/b/c.json", "c", "json", "a/b", "a/b/c.", "a/b/c"},
        {"a/b/c", "c", "", "a/b", "a/b/c", "a/b/c"},
        {"c.tar.gz", "c.tar", "gz", "c.tar.gz", "c.tar.", "c.tar"},
        {"plain", "plain", "", "plain", "plain", "plain"},
        // A dot in a folder name does not start an extension.
        {"a.b/c", "c", "", "a.b", "a.b/c", "a.b/c"},
        {"dir/.hidden", "", "hidden", "dir", "dir/.", "dir/"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        // Names the path in a failure message, since every row runs through the same assertions.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileUtil::GetFileName(c.path), c.name);
        EXPECT_EQ(FileUtil::GetFileExt(c.path), c.ext);
        EXPECT_EQ(FileUtil::GetFileDir(c.path), c.dir);
        EXPECT_EQ(FileUtil::GetLastDir(c.path), c.dir);
        EXPECT_EQ(FileUtil::GetFileBeforeExt(c.path), c.beforeExt);
        EXPECT_EQ(FileUtil::GetFileBeforeExtWithOutDot(c.path), c.beforeExtNoDot);
    }
}

TEST(FileUtilPaths, SafeRelativePathsFromDownloadedData) {
    // "a/../../x" goes down one level and up two, so it ends outside its starting folder. The
    // colon is judged by its place: "C:/x.png" is refused as a drive, "a/b:c.png" is accepted.
    const std::pair<const char*, bool> cases[] = {
        {"image/a.png", true},    {"a", true},
        {"", false},              {"/etc/passwd", false},
        {"../x.png", false},      {"a/../../x", false},
        {"a\\b.png", false},      {"C:/x.png", false},
        {"a/b:c.png", true},
    };
    for (auto& [path, ok] : cases) EXPECT_EQ(FileUtil::IsSafeRelativePath(path), ok) << path;
    // The explicit length 3 keeps the zero byte inside the view; without it the view would end
    // after "a", which is a valid path.
    EXPECT_FALSE(FileUtil::IsSafeRelativePath(std::string_view("a\0b", 3)));
}

TEST(FileUtilText, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(FileUtil::DecodeUtf8(std::string_view("ok \xE4\xB8\xAD")), "ok \xE4\xB8\xAD");
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xFF escape. EF BF BD is U+FFFD in UTF-8.
    EXPECT_EQ(FileUtil::DecodeUtf8(std::string_view("a\xFF" "b")), "a\xEF\xBF\xBD" "b");
    // A sequence cut short, an overlong form and a surrogate.
    EXPECT_EQ(FileUtil::DecodeUtf8(std::string_view("\xE4\xB8")), "\xEF\xBF\xBD");
    // The cut-off sequence above gives one replacement for its two bytes. Here C0 can never start
    // a character and ED cannot be followed by A0, so each byte is replaced on its own: two bytes
    // give two marks, three give three.
    EXPECT_EQ(FileUtil::DecodeUtf8(std::string_view("\xC0\xAF")), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(FileUtil::DecodeUtf8(std::string_view("\xED\xA0\x80")), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

class FileUtilRead : public FoundationTest {};

TEST_F(FileUtilRead, PackagedResourceBeforeAssetBeforePlainFile) {
    // The same relative path as a packaged resource, an asset and a plain
    // file under the working folder.
    Resource("ConfigData/test/x.json", "resource");
    Asset("ConfigData/test/x.json", "asset");
    WriteFile(root / "cwd/ConfigData/test/x.json", "plain");
    // The working folder belongs to the whole process, so it is kept here and put back at the end,
    // before the fixture deletes the folder the test moved into.
    auto old = fs::current_path();
    fs::current_path(root / "cwd");
    EXPECT_EQ(FileUtil::ReadStringAuto("ConfigData/test/x.json"), "resource");
    fs::remove(root / "Resources/ConfigData/test/x.json");
    // fs::remove bypasses WriteFile and its cache clearing, so the resource read a moment ago
    // could otherwise still be served.
    engine::Resources::ClearCache();
    EXPECT_EQ(FileUtil::ReadStringAuto("ConfigData/test/x.json"), "asset");
    fs::remove(root / "Assets/ConfigData/test/x.json");
    EXPECT_EQ(FileUtil::ReadStringAuto("ConfigData/test/x.json"), "plain");
    fs::remove(root / "cwd/ConfigData/test/x.json");
    // With all three copies gone the result is nullopt, which a caller can tell from an empty
    // text.
    EXPECT_EQ(FileUtil::ReadStringAuto("ConfigData/test/x.json"), std::nullopt);
    fs::current_path(old);
}

TEST_F(FileUtilRead, ExistenceCoversAllThreeStores) {
    Resource("R/a.txt", "x");
    Asset("A/b.csv", "x");
    std::string plain = Plain("c.bin", "x");
    EXPECT_TRUE(FileUtil::FileIsExist("R/a.txt"));
    EXPECT_TRUE(FileUtil::FileIsExist("R/a.json"));  // resources are found without their extension
    EXPECT_TRUE(FileUtil::FileIsExistResource("R/a"));
    EXPECT_TRUE(FileUtil::FileIsExist("A/b.csv"));
    EXPECT_FALSE(FileUtil::FileIsExist("A/b"));  // assets need their extension
    EXPECT_TRUE(FileUtil::FileIsExist(plain));
    EXPECT_FALSE(FileUtil::FileIsExist(""));
    EXPECT_FALSE(FileUtil::FileIsExistAsset(" "));
    EXPECT_FALSE(FileUtil::FileIsExist("nothing/here.json"));
}

TEST_F(FileUtilRead, EmptyOrMissingPlainFilesReadAsNothing) {
    // An empty file, a missing file and a folder all give nullopt, so callers of these readers
    // cannot tell them apart by the result.
    std::string empty = Plain("empty.txt", "");
    EXPECT_EQ(FileUtil::ReadDataFromFile(empty), std::nullopt);
    EXPECT_EQ(FileUtil::ReadStringFromFile((root / "plain/missing.txt").string()), std::nullopt);
    EXPECT_EQ(FileUtil::ReadDataFromFile((root / "plain").string()), std::nullopt);  // a folder
    EXPECT_EQ(FileUtil::GetFileString(Plain("t.txt", "abc")), "abc");
}

TEST_F(FileUtilRead, CloudModeLetsDownloadedFilesStandInForAssets) {
    std::string plain = Plain("CloudRes/x.json", "downloaded");
    EXPECT_FALSE(FileUtil::FileIsExistAsset(plain));
    // The same absolute path is no asset until the switch is on. The switch lives in the CloudRes
    // singleton, which the fixture resets after the test.
    CloudRes::main().enableForced = true;
    EXPECT_TRUE(FileUtil::FileIsExistAsset(plain));
    EXPECT_EQ(FileUtil::ReadStringAsset(plain), "downloaded");
}

TEST_F(FileUtilRead, ResourceFoldersFollowTheCloudSwitch) {
    EXPECT_EQ(ResManager::dirGameRes(), "GameRes");
    EXPECT_EQ(ResManager::dirGameData(), "GameData");
    EXPECT_EQ(ResManager::dirCloudRes(), "GameRes/CloudRes");
    EXPECT_FALSE(ResManager::isCloudRes());
    CloudRes::main().enableForced = true;
    EXPECT_TRUE(ResManager::isCloudRes());
    // The folder moves from inside GameRes to the temporary cache as soon as the switch changes,
    // with no reset in between.
    EXPECT_EQ(ResManager::dirCloudRes(), engine::Application::temporaryCachePath() + "/CloudRes");
}

class FileUtilChores : public FoundationTest {
protected:
    // Only builds the absolute path. Unlike Plain it writes nothing, so it suits targets that must
    // not exist yet.
    std::string P(const std::string& rel) const { return (root / "plain" / rel).string(); }
};

TEST_F(FileUtilChores, FileListMatchesExtensionExactly) {
    Plain("x.png", "1");
    Plain("sub/y.png", "1");
    // This file and "z.png.txt" must stay out of the list: case counts, and only the last
    // extension is compared.
    Plain("X.PNG", "1");
    Plain("z.png.txt", "1");
    std::vector<std::string> list;
    FileUtil::GetFileList(P(""), "png", list);
    // Folder iteration has no fixed order. The full paths are sorted, so "sub/y.png" comes before
    // "x.png".
    std::sort(list.begin(), list.end());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(FileUtil::GetFileName(list[0]) + "." + FileUtil::GetFileExt(list[0]), "y.png");
    EXPECT_EQ(FileUtil::GetFileName(list[1]) + "." + FileUtil::GetFileExt(list[1]), "x.png");
    // A missing folder adds nothing and leaves the two earlier entries in the list.
    FileUtil::GetFileList(P("missing"), "png", list);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(FileUtilChores, WriteReplaceCopyRenameDelete) {
    // CreateFile makes the missing parents "new/dir" itself; WriteStringToFile does not, as the
    // "no/such/dir" case below shows.
    EXPECT_TRUE(FileUtil::CreateFile(P("new/dir/f.json")));
    EXPECT_TRUE(fs::is_regular_file(P("new/dir/f.json")));
    EXPECT_TRUE(FileUtil::WriteStringToFile(P("new/dir/f.json"), "a-b-a"));
    EXPECT_TRUE(FileUtil::ReplaceFile(P("new/dir/f.json"), "a", "xy"));
    EXPECT_EQ(FileUtil::ReadStringFromFile(P("new/dir/f.json")), "xy-b-xy");
    EXPECT_TRUE(FileUtil::ReplaceFile(P("new/dir/f.json"), "", "z"));  // nothing to replace
    EXPECT_EQ(FileUtil::ReadStringFromFile(P("new/dir/f.json")), "xy-b-xy");

    EXPECT_TRUE(FileUtil::CopyOneFile(P("new/dir/f.json"), P("copy.json"), false));
    // The target now exists and the last argument is false, so the same copy that just worked is
    // refused.
    EXPECT_FALSE(FileUtil::CopyOneFile(P("new/dir/f.json"), P("copy.json"), false));
    EXPECT_TRUE(FileUtil::Rename(P("copy.json"), P("moved.json")));
    EXPECT_FALSE(FileUtil::Rename(P("copy.json"), P("moved2.json")));
    EXPECT_TRUE(FileUtil::DeleteFile(P("moved.json")));
    EXPECT_FALSE(FileUtil::DeleteFile(P("moved.json")));
    EXPECT_FALSE(FileUtil::WriteStringToFile(P("no/such/dir/x.txt"), "x"));
    EXPECT_TRUE(ErrorContains("cannot write"));
}

TEST_F(FileUtilChores, FolderCopyAndDelete) {
    Plain("src/a.txt", "a");
    Plain("src/s/b.txt", "b");
    Plain("src/s/c.meta", "m");
    FileUtil::CopyDir(P("src"), P("dst"));
    EXPECT_EQ(FileUtil::ReadStringFromFile(P("dst/s/b.txt")), "b");
    FileUtil::DeleteMetaFiles(P("dst"));
    EXPECT_FALSE(fs::exists(P("dst/s/c.meta")));
    EXPECT_TRUE(fs::exists(P("dst/s/b.txt")));

    // This file exists only in the target. CopyDir2 has to remove it, and brings back the c.meta
    // deleted above, because the target ends up mirroring the source.
    Plain("dst/stale.txt", "old");
    FileUtil::CopyDir2(P("src"), P("dst"));
    EXPECT_FALSE(fs::exists(P("dst/stale.txt")));
    EXPECT_TRUE(fs::exists(P("dst/s/c.meta")));

    // Empties the folder but keeps it, whereas DeleteDir below removes the folder too.
    FileUtil::DeleteDirContent(P("dst"));
    EXPECT_TRUE(fs::is_directory(P("dst")));
    EXPECT_TRUE(fs::is_empty(P("dst")));
    FileUtil::DeleteDir(P("dst"));
    EXPECT_FALSE(fs::exists(P("dst")));
}

TEST_F(FileUtilChores, CopyDir2NeverDeletesItsSource) {
    Plain("outer/src/a.txt", "a");
    // The target is the parent of the source, so emptying the target before the copy would delete
    // the source. The call has to refuse and log instead.
    FileUtil::CopyDir2(P("outer/src"), P("outer"));
    EXPECT_TRUE(fs::exists(P("outer/src/a.txt")));
    EXPECT_TRUE(ErrorContains("CopyDir2 refuses"));
    // The reverse nesting: a folder copied into its own subfolder would meet its own output while
    // copying. Nothing is created, not even the target folder.
    FileUtil::CopyDir(P("outer"), P("outer/src/inside"));
    EXPECT_FALSE(fs::exists(P("outer/src/inside")));
    EXPECT_TRUE(ErrorContains("into itself"));
}

}  // namespace
