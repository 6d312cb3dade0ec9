// The game's boot with a content server set: it logs the catalog lines, waits for the downloader
// collection, and leaves the cache holding the levels from the current one on; the boot scene's
// bar is drawn at the collection's progress. With no server the shipped content is all there is.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/CustomUrlEvaluator.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/content/ContentSystem.h"
#include "platform/scene/Screen.h"
#include "tests/level_entry/BundleFixture.h"
#include "tools/content_server/ContentServer.h"

namespace velmora_test {

namespace {

using ombrix::systems::bundles::BundleDownloaderCollection;
using ombrix::systems::bundles::CustomUrlEvaluator;
using velmora::app::GameComposition;

// Boots the whole game against a content server run by the test process and compares what the game
// logs, what it keeps on disk and what the server was asked for. The fixture starts the server and
// sets the build version; a test that wants the server sets its URL before it makes the game. The
// second test holds the replies part way and steps the frames itself, so a running download can be
// measured at rest.
const std::filesystem::path Assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";

// Members are made before the constructor's body and destroyed in reverse order after the
// destructor's, so the temporary data folder, declared first, outlives the server.
struct ContentBoot : ::testing::Test {
    ContentBoot() {
        // The reset is a static call, so the evaluator's state is not tied to one fixture;
        // resetting before and after keeps one test's state from the next.
        CustomUrlEvaluator::Reset();
        server.addAssetFolder(Assets / "levels");
        server.start();
    }
    ~ContentBoot() override { CustomUrlEvaluator::Reset(); }
    // Counts the regular files directly in the bundle folder. With the error code passed in, a
    // folder that does not exist gives an empty walk and so 0, not an exception.
    size_t cachedBundles(GameComposition& game) {
        const auto folder = game.root->Project().resolve<platform::ContentSystem>()->bundleFolder();
        size_t count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    TempDataFolder data;
    velmora::tools::ContentServer server{"Android", "1.0.0"};
    ScopedSetting version{"VELMORA_BUILD_VERSION", "1.0.0"};
    platform::LogCapture log;
};

TEST_F(ContentBoot, WithAServerTheBootUpdatesTheCatalogAndWaitsForTheLevelsFromTheCurrentOne) {
    ScopedSetting serverUrl("VELMORA_CONTENT_SERVERURL", "http://127.0.0.1:" + std::to_string(server.port()));
    GameComposition game(Assets, 1);
    ASSERT_TRUE(game.Boot());
    const auto collection = game.root->Project().resolve<BundleDownloaderCollection>();
    EXPECT_TRUE(collection->IsInitialized());
    EXPECT_TRUE(collection->IsDownloadComplete());
    for (const char* line :
         {"Updated InternalIdTransformFunc.", "Checking for catalogs...", "Updating catalogs...", "Done."})
        EXPECT_EQ(log.count(platform::LogLevel::Info, line), 1u) << line;
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Remote path set: http://127.0.0.1:" + std::to_string(server.port()) +
                                                      "/Velmora/Android/1.0.0"),
              1u);
    EXPECT_EQ(log.countAny("download status:"), 0u);
    // The current level is 1: every shipped level up to 100 is in the cache.
    const size_t levels = server.catalog().keys().size();
    // An empty catalog would make both counts below 0 and let them agree with nothing downloaded.
    ASSERT_GT(levels, 0u);
    // A catalog of 40 levels needs 40 files, one of 250 needs 100. A bundle fetched twice would
    // leave one file but raise the request count checked next.
    EXPECT_EQ(cachedBundles(game), std::min<size_t>(levels, 100));
    EXPECT_EQ(server.countRequests(".bundle"), std::min<size_t>(levels, 100));
    EXPECT_FLOAT_EQ(collection->DownloadProgress(), 1.0f);
}

TEST_F(ContentBoot, TheBootBarIsDrawnAtTheCollectionsProgress) {
    ScopedSetting serverUrl("VELMORA_CONTENT_SERVERURL", "http://127.0.0.1:" + std::to_string(server.port()));
    constexpr int64_t sentOfEach = 100;
    server.setReply("*", velmora::tools::ReplyMode::Hold, sentOfEach);
    GameComposition game(Assets, 1);
    game.root->StartBoot();
    // The boot scene's bundle installer binds the collection when the scene opens.
    for (int i = 0; i < 100 && !game.root->Project().hasBinding<BundleDownloaderCollection>(); ++i) game.Frame();
    const auto collection = game.root->Project().resolve<BundleDownloaderCollection>();
    const auto levels = game.root->Project().resolve<ombrix::systems::bundles::LevelBundleDownloader>();
    // Real I/O: the catalog, then the first bundles held part way.
    const int64_t held = sentOfEach * static_cast<int64_t>(platform::ContentSystem::MaxParallelFetches);
    // The target is 100 bytes for each parallel fetch: with a limit of 4, 400. The sleep gives the
    // network real time, and the turn cap ends a wait whose bytes never come, which the check
    // after it reports.
    for (int i = 0; i < 2000 && levels->Status().DownloadedBytes < held; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.Frame();
    }
    ASSERT_EQ(levels->Status().DownloadedBytes, held);
    for (int i = 0; i < 10; ++i) game.Frame();  // the bar's next step
    auto* boot = game.root->Scenes().activeScene();
    ASSERT_EQ(boot->name(), velmora::app::GameRoot::BootSceneName);
    platform::CanvasRegistry canvas(*boot);
    // A part that is never drawn stays at -1: the track fails its own check, and the fill makes
    // the ratio negative while the progress is above 0.
    float track = -1.0f;
    float fill = -1.0f;
    for (const auto& item : canvas.BuildDrawList()) {
        if (!item.object) continue;
        const float width = item.corners[2].x - item.corners[0].x;
        if (item.object->name() == "Slider") track = width;
        if (item.object->name() == "Fill") fill = width;
    }
    ASSERT_GT(track, 0.0f) << "the bar is not drawn";
    const float progress = collection->DownloadProgress();
    ASSERT_GT(progress, 0.0f);
    ASSERT_LT(progress, 0.5f);
    // With a track 500 wide and a progress of 0.02, the fill must be 10, give or take 0.5.
    EXPECT_NEAR(fill / track, progress, 0.001f);

    server.release();
    for (int i = 0; i < 2000 && !game.root->InMapScene(); ++i) {
        if (levels->DownloadHandle() && levels->DownloadHandle()->isValid())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.Frame();
    }
    EXPECT_TRUE(game.root->InMapScene());
    EXPECT_TRUE(collection->IsDownloadComplete());
}

// The server runs here too, but its URL is not set, so its empty request list is a real result.
TEST_F(ContentBoot, WithoutAServerNothingIsAskedAndTheShippedContentIsTheCatalog) {
    GameComposition game(Assets, 1);
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Checking for catalogs..."), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Updating catalogs..."), 0u);
    EXPECT_EQ(log.countAny("download status:"), 0u);
    EXPECT_EQ(server.requests().size(), 0u);
    EXPECT_EQ(cachedBundles(game), 0u);
}

}  // namespace

}  // namespace velmora_test
