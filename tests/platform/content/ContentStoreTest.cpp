/*
 * Looks up files under one or more root folders by key, the file name without its extension,
 * optionally preceded by its folders. Roots added later win over earlier ones, and failures come
 * back as an error text in the result. The last test covers AssetHandle, which shares ownership of
 * an asset until it is released.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentStore.h"

namespace velmora_test {

namespace {

const std::filesystem::path storeFixtures =
    std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/platform/content/fixtures";

TEST(ContentStore, FindsAssetsByFileNameBelowTheRoot) {
    platform::ContentStore store({storeFixtures / "shipped"});
    const auto level = store.loadJson("Level_1");
    ASSERT_TRUE(level.ok()) << level.error;
    EXPECT_EQ(level.json["LevelNumber"], 1);
    EXPECT_EQ(store.keys("Level_"), (std::vector<std::string>{"Level_1", "Level_2"}));
    EXPECT_TRUE(store.locate("GameplayPrefabsContainer"));
    EXPECT_FALSE(store.locate("readme"));
    // A key may name the file's folders, but only the folders it is in.
    EXPECT_EQ(store.locate("levels/Level_1"), store.locate("Level_1"));
    EXPECT_TRUE(store.loadJson("levels/Level_1").ok());
    EXPECT_FALSE(store.locate("bundle/Level_1"));
    // Folders are compared by whole names: "evels/Level_1" is the tail of the path's text, yet no
    // folder is called "evels".
    EXPECT_FALSE(store.locate("evels/Level_1"));
    EXPECT_FALSE(store.locate("levels/"));
}

TEST(ContentStore, ALaterRootShadowsTheShippedOne) {
    platform::ContentStore store({storeFixtures / "shipped"});
    store.addRoot(storeFixtures / "bundle");
    const auto level = store.loadJson("Level_2");
    ASSERT_TRUE(level.ok());
    EXPECT_EQ(level.json["VersionNumber"], 5);
    // Shadowing works key by key, so a key the later root lacks is still found in the first.
    EXPECT_TRUE(store.loadJson("Level_1").ok());
}

TEST(ContentStore, MissingAndBrokenAssetsAreErrorsNotThrows) {
    platform::ContentStore store({storeFixtures / "shipped", storeFixtures / "bundle", storeFixtures / "absent"});
    EXPECT_EQ(store.loadText("Level_99").error, "no asset with key 'Level_99'");
    EXPECT_EQ(store.loadText("").error, "empty asset key");
    EXPECT_EQ(store.loadJson("Broken").error, "asset 'Broken' is not valid JSON");
}

TEST(AssetHandle, ReleaseDropsTheReference) {
    auto asset = std::make_shared<int>(3);
    platform::AssetHandle<int> handle(asset);
    EXPECT_TRUE(handle.isValid());
    // The two owners are the test's own pointer and the handle; after release only the test's
    // remains.
    EXPECT_EQ(asset.use_count(), 2);
    handle.release();
    EXPECT_FALSE(handle.isValid());
    EXPECT_EQ(asset.use_count(), 1);
}

}  // namespace

}  // namespace velmora_test
