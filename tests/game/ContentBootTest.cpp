// The game's boot with a content server set: it logs the catalog lines, waits for the downloader
// collection, and leaves the cache holding the levels from the current one on; the boot scene's
// bar is drawn at the collection's progress; after an app update the old caches go first, and a
// platform the content has no folder for is reported. With no server the shipped content is all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "devtools/players/MapPlayer.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/CustomUrlEvaluator.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"
#include "level_entry/popups/LevelEntryPopups.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/content/ContentSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "tests/level_entry/BundleFixture.h"
#include "tests/support/NetTestSupport.h"
#include "tools/content_server/ContentServer.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

namespace {

using ombrix::systems::bundles::BundleDownloaderCollection;
using ombrix::systems::bundles::CustomUrlEvaluator;
using velmora::app::GameComposition;
using velmora::devtools::MapPlayer;
using velmora::devtools::MapPopup;

const std::filesystem::path Assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";

struct ContentBoot : ::testing::Test {
    ContentBoot() {
        CustomUrlEvaluator::Reset();
        server.addAssetFolder(Assets / "levels");
        server.start();
    }
    ~ContentBoot() override { CustomUrlEvaluator::Reset(); }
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
    ASSERT_GT(levels, 0u);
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
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return levels->Status().DownloadedBytes >= held; }));
    ASSERT_EQ(levels->Status().DownloadedBytes, held);
    for (int i = 0; i < 10; ++i) game.Frame();  // the bar's next step
    auto* boot = game.root->Scenes().activeScene();
    ASSERT_EQ(boot->name(), velmora::app::GameRoot::BootSceneName);
    platform::CanvasRegistry canvas(*boot);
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
    EXPECT_NEAR(fill / track, progress, 0.001f);

    server.release();
    // The rest of the bundles over the network in frames of no time, then the boot's own frames.
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return levels->Status().IsDone; }));
    for (int i = 0; i < 2000 && !game.root->InMapScene(); ++i) game.Frame();
    EXPECT_TRUE(game.root->InMapScene());
    EXPECT_TRUE(collection->IsDownloadComplete());
}

TEST_F(ContentBoot, APlatformTheContentHasNoFolderForIsReportedAndTheGamePlaysTheShippedContent) {
    ScopedSetting serverUrl("VELMORA_CONTENT_SERVERURL", "http://127.0.0.1:" + std::to_string(server.port()));
    ScopedSetting platformName("VELMORA_CONTENT_PLATFORM", "Windows");
    GameComposition game(Assets, 1);
    ASSERT_TRUE(game.Boot());
    EXPECT_TRUE(game.root->InGameScene());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "content.platform"), 1u);
    EXPECT_EQ(log.countAny("Remote path set:"), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Updating catalogs..."), 0u);
    EXPECT_EQ(server.requests().size(), 0u);
    EXPECT_EQ(cachedBundles(game), 0u);
}

TEST_F(ContentBoot, AfterAnAppUpdateTheOldCachesAreClearedAndTheCatalogIsFetchedAnew) {
    ScopedSetting serverUrl("VELMORA_CONTENT_SERVERURL", "http://127.0.0.1:" + std::to_string(server.port()));
    const size_t levels = std::min<size_t>(server.catalog().keys().size(), 100);
    ASSERT_GT(levels, 0u);
    // Each run reads the version the run before it left; the first stands for the old build's.
    const auto boot = [&](const char* storedVersion) {
        platform::PlayerPrefs::SetString("appVersion", storedVersion);
        log.clear();
        server.clearRequests();
        GameComposition game(Assets, 1);
        EXPECT_TRUE(game.BootToMap()) << storedVersion;
        return cachedBundles(game);
    };
    EXPECT_EQ(boot("1.0.0"), levels);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Version not changed."), 1u);
    const auto folder = data.path();
    ASSERT_TRUE(std::filesystem::exists(folder / "ContentCatalogs" / "catalog_velmora.json"));
    // A bundle only the old version knew: the clear takes it too.
    { std::ofstream(folder / "BundleCache" / "old_version.bundle") << "old"; }

    EXPECT_EQ(boot("0.9.0"), levels);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Version is changed: 0.9.0 -> 1.0.0"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Cleared cache successfully? True"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Updating catalogs..."), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder / "BundleCache" / "old_version.bundle"));
    EXPECT_EQ(server.countRequests("catalog_velmora.json"), 1u);
    EXPECT_EQ(server.countRequests(".bundle"), levels);

    EXPECT_EQ(boot("1.0.0"), levels);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Version not changed."), 1u);
    EXPECT_EQ(log.countAny("Cleared cache successfully?"), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Updating catalogs..."), 0u);
    EXPECT_EQ(server.countRequests(".bundle"), 0u);
}

// The map's update step opens "Popup_Update" when the remote configuration announces an update;
// the popup's view reads the kind and whether it is forced.
TEST_F(ContentBoot, TheMapsUpdatePopupShowsTheAnnouncedUpdate) {
    using ombrix::systems::levels::UpdatePopupUI;
    using Texts = ombrix::localization::GetTranslationFromLocalizedTexts;
    struct Case {
        const char* kind;
        const char* forced;
        const char* header;
        const char* description;
        bool closable;
    };
    for (const Case& row : {Case{"2", "true", UpdatePopupUI::UPDATE_VERSION_HEADER_LOCALIZATION_KEY,
                                 UpdatePopupUI::UPDATE_VERSION_LOCALIZATION_KEY, false},
                            Case{"1", "false", UpdatePopupUI::UPDATE_LEVELS_HEADER_LOCALIZATION_KEY,
                                 UpdatePopupUI::UPDATE_LEVELS_LOCALIZATION_KEY, true}}) {
        SCOPED_TRACE(row.kind);
        StartAsNewPlayer();
        server.setConfig({{"IsUpdateAvailable", row.kind}, {"ForceUpdate", row.forced}});
        ScopedSetting configUrl("VELMORA_CONTENT_REMOTECONFIGURL", server.configUrl());
        GameComposition game(Assets, 1);
        // The remote configuration is fetched while the application starts, before the map.
        const auto remote = game.root->Project().resolve<ombrix::config::IRemoteConfig>();
        ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return remote->IsFetchComplete(); }));
        ASSERT_TRUE(remote->IsFetchSuccessful());
        ASSERT_TRUE(game.BootToMap());
        const auto popups = game.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        // The map's run answered as the headless player answers it (a new player's opening
        // dialogue and decoration tutorial come first); the update popup read as it opens.
        bool shown = false;
        std::string header, description;
        bool closable = false;
        velmora::devtools::MapPlayer player(*game.root);
        const auto read = [&] {
            const auto active = popups->ActivePopup();
            if (!active || active->name() != "Popup_Update") return;
            auto* window = popups->ActivePopupObjectInScene();
            auto* view = window ? window->getComponentInChildren<UpdatePopupUI>(true) : nullptr;
            if (view == nullptr || view->headerText->text.empty()) return;
            shown = true;
            header = view->headerText->text;
            description = view->updateContentText->text;
            closable = view->closeButton->activeSelf();
        };
        player.PassMap(
            [&] {
                game.Frame();
                read();
            },
            3000);
        ASSERT_TRUE(shown) << "the map did not open the update popup with its view";
        EXPECT_EQ(header, Texts::GetLocalizedText(row.header));
        EXPECT_EQ(description, Texts::GetLocalizedText(row.description));
        EXPECT_NE(header, row.header) << "the header's key has no text";
        EXPECT_EQ(closable, row.closable);
        EXPECT_EQ(log.countAny("not found in localization"), 0u);
    }
}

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
