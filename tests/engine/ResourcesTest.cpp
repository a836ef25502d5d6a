// Packaged resources: the file index under any spelling of the root, and the
// release of images no scene uses any more.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A resource type that is kept for the run (no release flag).
struct Note {
    std::string text;
};

}  // namespace

// Resources::Load<Note> finds its file and builds its object through this specialization, so it
// has to stand before the first use with Note. A name such as "top" is completed with the
// extensions given here.
template <>
struct engine::ResourceLoader<Note> {
    static std::vector<std::string> Extensions() { return {".txt"}; }
    static std::shared_ptr<Note> Load(const std::string& file, const std::string&) {
        return std::make_shared<Note>(Note{Resources::ReadFile(file)});
    }
};

namespace {

class ResourcesTest : public coretest::CoreTest {
protected:
    // The process id in the folder name keeps test programs running side by side out of each
    // other's files, and remove_all clears what an earlier process with the same id left. The root
    // is set last, when all the files are on disk, so an index built from then on has them.
    void SetUp() override {
        CoreTest::SetUp();
        dir = fs::path(::testing::TempDir()) / ("tm_resources_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Put("Resources/top.txt");
        Put("Resources/UI/Button.png", true);
        Put("Resources/UI/Button.json");
        Put("Resources/UI/Back.png", true);
        Put("Resources/UI/Icons/Star.png", true);
        Put("Resources/Sprite/a.png", true);
        Put("Resources/Sprite/b.png", true);
        Resources::SetRoot(dir.string());
    }
    // The base class is torn down while the root and the files are still there, then the root is
    // cleared, and only then does the folder go, so Resources is not left pointing at a deleted
    // folder.
    void TearDown() override {
        CoreTest::TearDown();
        Resources::SetRoot("");
        fs::remove_all(dir);
    }
    // A text file holds its own relative path, so the text a lookup returns tells which file was
    // read. Images are 2 x 2 of one colour, which a test can read back after a reload.
    void Put(const std::string& rel, bool image = false) {
        fs::path p = dir / rel;
        fs::create_directories(p.parent_path());
        if (image) Texture(2, 2, {10, 20, 30, 255}).Save(p.string());
        else std::ofstream(p) << rel;
    }
    fs::path dir;
};

TEST_F(ResourcesTest, IndexFindsFilesUnderEverySpellingOfTheRoot) {
    fs::path cwd = fs::current_path();
    // The relative roots below, "./name" and "name/", resolve only from the parent folder, so the
    // working directory moves there and is put back after the loop.
    fs::current_path(dir.parent_path());
    const std::string name = dir.filename().string();
    const std::string roots[] = {dir.string(), dir.string() + "/", dir.string() + "//", "./" + name, name + "/"};
    for (const auto& root : roots) {
        Resources::SetRoot(root);
        EXPECT_EQ(Resources::LoadText("top").value_or("?"), "Resources/top.txt") << root;
        auto button = Resources::FindResourceFile("UI/Button", {".png"});
        ASSERT_TRUE(button) << root;
        EXPECT_EQ(fs::path(*button).filename(), "Button.png") << root;
        // A leading slash is ignored, and an extension in the name picks one file of a stem:
        // Button.png is there too, but the json's text comes back.
        EXPECT_EQ(Resources::LoadText("/UI/Button.json").value_or("?"), "Resources/UI/Button.json") << root;
        EXPECT_TRUE(Resources::ResourceExists("UI/Icons/Star")) << root;
        // Two files of one stem are one resource; folders list only their own.
        EXPECT_EQ(Resources::ListResources("UI"), (std::vector<std::string>{"UI/Back", "UI/Button"})) << root;
        EXPECT_EQ(Resources::ListResources("/UI/Icons/"), (std::vector<std::string>{"UI/Icons/Star"})) << root;
        EXPECT_EQ(Resources::ListResources(""), (std::vector<std::string>{"top"})) << root;
        // Names are matched whole from the Resources folder, not by their tail: Star exists only
        // as UI/Icons/Star.
        EXPECT_FALSE(Resources::ResourceExists("Icons/Star")) << root;
    }
    fs::current_path(cwd);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, ImagesNobodyHoldsAreReleasedAndLoadAgain) {
    auto held = Resources::Load<Sprite>("Sprite/a");
    auto other = Resources::Load<Sprite>("Sprite/b");
    auto note = Resources::Load<Note>("top");
    ASSERT_TRUE(held && other && note);
    // The weak pointer watches b's image without holding it; a shared one here would keep the
    // image alive and spoil the count below.
    std::weak_ptr<Texture> otherImage = other->texture();
    const Texture* heldImage = held->texture().get();
    other.reset();
    note.reset();
    // Sprite b, then its image (held by the sprite until then); the note stays.
    EXPECT_EQ(Resources::ReleaseUnused(), 2);
    EXPECT_TRUE(otherImage.expired());
    EXPECT_EQ(Resources::cachedCount(), 3u);  // sprite a, its image, the note
    EXPECT_EQ(Resources::Load<Sprite>("Sprite/a"), held);
    // The same address as before shows that the image in use stayed cached and was not read from
    // disk again.
    EXPECT_EQ(Resources::Load<Texture>("Sprite/a").get(), heldImage);
    auto again = Resources::Load<Sprite>("Sprite/b");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->texture()->GetPixel(0, 0), (Color32{10, 20, 30, 255}));
    // Both sprites are held here and hold their images in turn, and the note is of a kind that is
    // kept, so nothing is left to release.
    EXPECT_EQ(Resources::ReleaseUnused(), 0);
}

class SpriteHolder : public Component {
public:
    std::shared_ptr<Sprite> sprite;
};

TEST_F(ResourcesTest, ASceneChangeReleasesTheImagesOnlyTheOldSceneUsed) {
    // The inner lambda runs later, when the scene is built, so it captures the name by value; a
    // reference to the parameter would be dangling by then.
    auto scene = [](const char* sprite) {
        return [sprite] { GameObject::Create("Holder")->AddComponent<SpriteHolder>()->sprite = Resources::Load<Sprite>(sprite); };
    };
    eng().RegisterScene("A", -1, scene("Sprite/a"));
    eng().RegisterScene("B", -1, scene("Sprite/b"));
    Resources::ReleaseUnusedAfterSceneLoads();
    eng().LoadSceneNow("A");
    // The pointer returned by Load is gone at the end of the line, so from here the scene's holder
    // is what keeps the image in use.
    std::weak_ptr<Texture> a = Resources::Load<Texture>("Sprite/a");
    Frames(3);
    ASSERT_FALSE(a.expired());  // no scene change: nothing released
    eng().LoadScene("B");
    std::weak_ptr<Texture> b = Resources::Load<Texture>("Sprite/b");
    Frames(2);  // A's objects are freed at the end of a frame, its image at the next start
    EXPECT_TRUE(a.expired());
    // The weak pointer holds nothing, so b's image is still alive because scene B's holder uses
    // its sprite.
    EXPECT_FALSE(b.expired());
}

}  // namespace
