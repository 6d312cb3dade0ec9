/*
 * Loads assets by key through the global Resources after ContentResources has been installed over
 * a ContentStore. An asset that names a registered class comes back as an object of that class,
 * and other assets come back as a TextAsset. The requested type must match what the asset became,
 * otherwise the load gives null. Each test installs for itself, and the fixture puts the previous
 * Resources back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/content/ContentResources.h"
#include "platform/content/TextAsset.h"
#include "platform/json/JsonFields.h"

namespace velmora_test {

namespace {

using namespace platform;

const std::filesystem::path fixtures = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/platform/content/fixtures";

class GameConfig : public Object {
public:
    int moves = 0;
    std::string title;
    // The table ties JSON names to members and is built once, on first use; a member left out of
    // it would not be filled from the asset.
    static const JsonFields<GameConfig>& jsonFields() {
        static const auto table =
            JsonFields<GameConfig>().field("moves", &GameConfig::moves).field("title", &GameConfig::title);
        return table;
    }
};

struct ContentResourcesTest : ::testing::Test {
    // The constructor runs for every test, so registering the same name again must stay harmless.
    ContentResourcesTest() { ContentResources::registerAsset<GameConfig>("GameConfig"); }
    // A new store for each test keeps a root added in one from being seen by the next.
    std::shared_ptr<ContentStore> store = std::make_shared<ContentStore>(std::vector{fixtures / "resources"});
    // Whatever a test installs is undone with it.
    ScopedResources previous{ResourcesInfo{}};
};

}  // namespace

TEST_F(ContentResourcesTest, AnAssetNamingARegisteredClassComesBackAsThatClass) {
    ContentResources::install(store);
    const auto config = Resources::load<GameConfig>("Tests.Settings.GameConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->moves, 25);
    EXPECT_EQ(config->title, "shipped");
    // This asset became a GameConfig, so asking for it as text finds no match.
    EXPECT_EQ(Resources::load<TextAsset>("Tests.Settings.GameConfig"), nullptr);
}

TEST_F(ContentResourcesTest, AnyOtherAssetIsItsTextAndAMissingOneIsNullWithoutAReport) {
    ContentResources::install(store);
    LogCapture log;
    const auto names = Resources::load<TextAsset>("ConsumableNames");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->text, "{\"Version\": 3, \"Items\": [\"Energy\", \"VirtualCurrency\"]}\n");
    // A class nothing registered is no reason to lose the asset: its text stands.
    const auto unknown = Resources::load<TextAsset>("Tests.Settings.Unknown");
    ASSERT_TRUE(unknown);
    EXPECT_NE(unknown->text.find("NoSuchAsset"), std::string::npos);
    EXPECT_EQ(Resources::load<GameConfig>("Tests.Settings.Unknown"), nullptr);

    EXPECT_EQ(Resources::load("Tests.Settings.Missing"), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ContentResourcesTest, RootsAddedAfterInstallingShadowTheShippedAssets) {
    ContentResources::install(store);
    // The root is added to the store already handed to install; the load sees it because both
    // share the one object.
    store->addRoot(fixtures / "resources_bundle");
    const auto config = Resources::load<GameConfig>("Tests.Settings.GameConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->title, "downloaded");
    EXPECT_EQ(config->moves, 40);
}

TEST_F(ContentResourcesTest, InstalledWithoutAStoreItServesTheShippedAssets) {
    // Before install nothing is served, since the fixture starts each test from an empty
    // ResourcesInfo.
    EXPECT_EQ(Resources::load("GameplayPrefabsContainer"), nullptr);
    ContentResources::install();
    const auto container = Resources::load<TextAsset>("GameplayPrefabsContainer");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->text, ContentStore::shipped()->loadText("GameplayPrefabsContainer").text);
    EXPECT_FALSE(container->text.empty());
}

}  // namespace velmora_test
