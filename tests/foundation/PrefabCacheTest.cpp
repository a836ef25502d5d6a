/*
 * Exercises the shared PrefabCache with templates written into the test's own resource folder.
 * Load reduces a path to one suffix-free key and looks it up in dicItem, while LoadByKey first
 * turns a name into a path through a JSON table and then shares the same entries.
 */
#include "foundation/PrefabCache.h"
#include "tests/foundation/FoundationTestSupport.h"

using foundationtest::FoundationTest;

namespace {

constexpr const char* kTemplate = R"({"name": "Popup", "components": []})";

class PrefabCacheTest : public FoundationTest {};

TEST_F(PrefabCacheTest, PathsWithAndWithoutPrefabShareOneTemplate) {
    Resource("Prefab/UI/Popup.prefab", kTemplate);
    auto& cache = PrefabCache::main();
    auto a = cache.Load("Prefab/UI/Popup.prefab");
    auto b = cache.Load("Prefab/UI/Popup");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.dicItem.size(), 1u);
    EXPECT_EQ(cache.dicItem.begin()->first, "Prefab/UI/Popup");
    // The suffix is removed wherever it occurs, in the middle of a path and when doubled at the
    // end.
    EXPECT_EQ(PrefabCache::PathOf("A.prefab/B.prefab.prefab"), "A/B");
}

TEST_F(PrefabCacheTest, ByKeyThroughTheTemplateTable) {
    Resource("Prefab/UI/Popup.prefab", kTemplate);
    Resource("ConfigData/Prefab/ConfigPrefabApp.json", R"({"UIPopup": "Prefab/UI/Popup.prefab", "Empty": ""})");
    auto& cache = PrefabCache::main();
    auto byKey = cache.LoadByKey("UIPopup");
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey, cache.Load("Prefab/UI/Popup"));
    EXPECT_EQ(cache.LoadByKey("Unknown"), nullptr);
    EXPECT_EQ(cache.LoadByKey("Empty"), nullptr);
    EXPECT_EQ(cache.LoadByKey(""), nullptr);
    // An unknown name, an empty path and an empty name give null without logging an error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefabCacheTest, FailedLoadsAreNotCachedAndRetried) {
    auto& cache = PrefabCache::main();
    // The file does not exist yet. If this miss were remembered, the load after the file is
    // written would still return null.
    EXPECT_EQ(cache.Load("Prefab/Late"), nullptr);
    EXPECT_TRUE(cache.dicItem.empty());
    Resource("Prefab/Late.prefab", kTemplate);
    EXPECT_NE(cache.Load("Prefab/Late.prefab"), nullptr);
    // The entry was loaded with the suffix and is deleted without it, since both forms lead to one
    // key.
    cache.DeleteItem("Prefab/Late");
    EXPECT_TRUE(cache.dicItem.empty());
    cache.Load("Prefab/Late");
    cache.DestoryAllItem();
    EXPECT_TRUE(cache.dicItem.empty());
}

}  // namespace
