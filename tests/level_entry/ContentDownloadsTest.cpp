// The game's content downloads: the next hundred levels on a rise to a level not on the
// device, the rooms around the current one, the room downloads refused offline, the level
// numbers of the catalog, and the cache clears after an app update.
#include <gtest/gtest.h>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/utility/AppStateListeners.h"
#include "level_entry/bundles/BundleCacheCleaner.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"
#include "level_entry/bundles/LevelNumberValidator.h"
#include "level_entry/ports/IConceptRooms.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/level_entry/BundleFixture.h"

namespace velmora_test {

namespace {

using namespace ombrix::systems::bundles;
using ombrix::data::CoreDataModel;

constexpr int RoomCount = 10;

class TenRooms final : public IConceptRooms {
public:
    std::vector<ConceptRoom> Concepts() const override {
        std::vector<ConceptRoom> rooms;
        // Room i carries the level bound 20 * i: room 2 reaches 40 and room 3 reaches 60, so level
        // 45 falls in room 3.
        for (int i = 1; i <= RoomCount; ++i) rooms.push_back({"Room_" + std::to_string(i), i, 20 * i, "motto"});
        return rooms;
    }
    int CurrentConcept() const override { return current; }
    // Set directly by the tests and not tied to the player's level, so the current room and the
    // room worked out from a level can differ.
    int current = 1;
};

// Both answers come from the one flag, read at the time of the question. Changing it raises no
// event, so code that waits for CanConnectChanged would not notice.
class Connection final : public ombrix::utilities::connectivity::INetworkConnectionChecker {
public:
    platform::Event<bool>& CanConnectChanged() override { return changed_; }
    bool CanConnect() override { return online; }
    ombrix::utilities::connectivity::ConnectionStatus connectionStatus() const override {
        return online ? ombrix::utilities::connectivity::ConnectionStatus::Connected
                      : ombrix::utilities::connectivity::ConnectionStatus::Offline;
    }
    bool online = true;

private:
    platform::Event<bool> changed_;
};

struct ContentDownloadsTest : ::testing::Test, BundleFixture {
    // With 140 levels the catalog reaches past 137, so a download that stops there was stopped by
    // its own limit and not by the end of the content. The rooms are added before the catalog is
    // fetched, since their keys have to be in it.
    ContentDownloadsTest() : BundleFixture(140) {
        for (int i = 1; i <= RoomCount; ++i)
            server->setAsset("Room_" + std::to_string(i), "{\"room\":" + std::to_string(i) + "}");
        EXPECT_TRUE(updateCatalog());
    }
    // Lets the network and the downloads' checks run until nothing waits any more.
    void settle() {
        // Both conditions are needed: a finished transfer may still have a run waiting for its
        // next check, and that wait shows only in the pending tasks. After 20 rounds it returns
        // without a word, so tests assert completion themselves.
        for (int i = 0; i < 20 && (system->busy() || tasks.pending() > 0); ++i) {
            realWaitUntil([&] { return !system->busy(); });
            loop.step(1.0f);
        }
    }
    // Must stay above levels, which takes it in its initialiser; members are built in the order of
    // their declaration.
    std::shared_ptr<CoreDataModel> core = std::make_shared<CoreDataModel>();
    LevelBundleDownloader levels{*system, tasks, core, [](int level) { return "Level_" + std::to_string(level); }};
    platform::LogCapture log;
};

TEST_F(ContentDownloadsTest, ARiseToALevelNotOnTheDeviceFetchesTheNextHundredOnce) {
    // A model of its own keeps the fixture's downloader, which is bound to core, out of the
    // request counts. The local levels below hides that fixture member.
    auto player = std::make_shared<CoreDataModel>();
    // Set before the downloader exists, so that the move to 37 is not itself a rise it reacts to.
    player->SetCurrentLevel(37);
    LevelBundleDownloader levels(*system, tasks, player, [](int level) { return "Level_" + std::to_string(level); });
    server->clearRequests();
    player->SetCurrentLevel(38);
    settle();
    // Levels 38 to 137, both included, make 100. The neighbours 37 and 138 are checked to fix both
    // ends of the range.
    EXPECT_EQ(server->countRequests(".bundle"), 100u);
    EXPECT_EQ(server->countRequests(bundleOf("Level_38")), 1u);
    EXPECT_EQ(server->countRequests(bundleOf("Level_137")), 1u);
    EXPECT_EQ(server->countRequests(bundleOf("Level_37")) + server->countRequests(bundleOf("Level_138")), 0u);
    EXPECT_TRUE(levels.IsLevelLocallyAvailable(137));
    EXPECT_TRUE(levels.IsDownloadComplete());

    server->clearRequests();
    for (int level : {38, 12, 39}) player->SetCurrentLevel(level);  // equal, falling, rising to a cached level
    settle();
    EXPECT_EQ(server->requests().size(), 0u);
}

TEST_F(ContentDownloadsTest, OneLevelOnDemandSaysWhetherItArrived) {
    auto present = levels.DownloadLevelAsync(5);
    // Level 404 lies beyond the 140 levels served. The task must still complete, with false as its
    // result, and not fail or hang.
    auto absent = levels.DownloadLevelAsync(404);
    settle();
    ASSERT_TRUE(present.isCompleted() && absent.isCompleted());
    EXPECT_TRUE(present.result());
    EXPECT_FALSE(absent.result());
}

TEST_F(ContentDownloadsTest, TheRoomsAroundTheCurrentOneAreFetchedOnlyWhileRemote) {
    auto rooms = std::make_shared<TenRooms>();
    auto online = std::make_shared<Connection>();
    ConceptBundleDownloader downloader(*system, tasks, rooms, core, online);
    EXPECT_EQ(downloader.GetAssetKeysForInterval(2), (std::vector<std::string>{"Room_1", "Room_2"}));
    // Puts Room_1 on the device, after which the same interval leaves it out and does not reach
    // further to fill its place.
    auto first = system->DownloadDependenciesAsync("Room_1");
    settle();
    EXPECT_EQ(downloader.GetAssetKeysForInterval(2), (std::vector<std::string>{"Room_2"}));
    rooms->current = 10;
    // An interval of two from room 10 would reach room 11, which does not exist, so the list is
    // cut to the last room.
    EXPECT_EQ(downloader.GetAssetKeysForInterval(2), (std::vector<std::string>{"Room_10"}));

    // Level 45 is past room 2's bound of 40 and within room 3's 60; 199 is within room 10's 200.
    // Level 500 is above every bound and is held to the last room.
    for (auto [level, room] : {std::pair{1, 1}, {45, 3}, {199, 10}, {500, RoomCount}}) {
        core->SetCurrentLevel(level);
        EXPECT_EQ(downloader.CalculateCurrentConceptWithLevel(), room) << level;
    }
}

TEST_F(ContentDownloadsTest, RoomDownloadsAreRefusedOfflineAndNamedByTheirOperationOnline) {
    auto rooms = std::make_shared<TenRooms>();
    auto connection = std::make_shared<Connection>();
    ConceptBundleDownloader downloader(*system, tasks, rooms, core, connection);
    connection->online = false;
    server->clearRequests();
    // The refusal needs no loop step: the task is complete on return, and the error line names the
    // operation that was called.
    auto offline = downloader.DownloadAllAsset();
    EXPECT_TRUE(offline.isCompleted());
    EXPECT_EQ(
        log.count(platform::LogLevel::Error,
                  "ConceptBundleDownloader -> DownloadAllAsset | Check internet connection asset download failed."),
        1u);
    EXPECT_EQ(server->requests().size(), 0u);

    connection->online = true;
    core->SetCurrentLevel(45);  // in room 3: rooms 1 and 2 are passed
    // Assertions from here on read log lines rather than request counts, because the rise to 45
    // also concerns the fixture's level downloader, which shares core.
    auto passed = downloader.DownloadPassedConceptAssets();
    settle();
    ASSERT_TRUE(passed.isCompleted());
    EXPECT_EQ(log.countAny("ConceptBundleDownloader -> DownloadPassedConceptAssets | 2 asset downloading..."), 1u);
    EXPECT_EQ(log.countAny("ConceptBundleDownloader -> DownloadPassedConceptAssets | Download completed."), 1u);
    // The interval starts at the room of level 45, so it takes rooms 3 and 4. Had it started at
    // the current room, 1, both rooms would be on the device already and the count would not be 2.
    auto withLevel = downloader.DownloadGivenIntervalConceptAssetWithLevel(2);
    settle();
    EXPECT_EQ(
        log.countAny("ConceptBundleDownloader -> DownloadGivenIntervalConceptAssetWithLevel | 2 asset downloading..."),
        1u);
    // Rooms 1 to 4 are on the device by now, so of the ten only rooms 5 to 10 remain, which gives
    // the 6 in the log line.
    auto all = downloader.DownloadAllAsset();
    settle();
    EXPECT_EQ(log.countAny("ConceptBundleDownloader -> DownloadAllAsset | 6 asset downloading..."), 1u);
    EXPECT_TRUE(cached("Room_10"));
}

TEST(LevelNumbers, TheCatalogsLevelsGiveMinAndMaxAndAGapOrABadKeyIsLogged) {
    platform::LogCapture log;
    // Three keys that must not count as levels. Level_9999 has the right form, yet the maximum
    // below has to stay 500, and none of the three may cause a log line.
    std::vector<std::string> keys{"Level_-1", "Level_9999", "SO_DecorationReferenceHolder"};
    for (int level = 1; level <= 500; ++level) keys.push_back("Level_" + std::to_string(level));
    LevelNumberValidator validator;
    validator.FindLevels({keys});
    validator.FindMinMax();
    validator.ValidateLevelCount();
    EXPECT_EQ(validator.Min, 1);
    EXPECT_EQ(validator.Max, 500);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(validator.GetClampedLevel(9999), 500);
    EXPECT_FALSE(validator.IsLevelAvailable(0));

    // With 250 gone the maximum is still 500 while 499 levels remain, and this difference is what
    // exposes the gap. It also requires FindLevels to start afresh, as a kept 250 from the first
    // call would hide it.
    std::erase(keys, "Level_250");
    keys.push_back("Level_x");
    validator.FindLevels({keys});
    validator.FindMinMax();
    validator.ValidateLevelCount();
    EXPECT_EQ(
        log.count(platform::LogLevel::Exception, "Expected level count (500) doesn't match actual level count (499)."),
        1u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to parse level of (Level_x)"), 1u);
    // An empty outer list means there is no locator to search, which is logged as an error of its
    // own.
    validator.FindLevels({});
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to find a resource locator."), 1u);
}

struct CacheClearTest : ::testing::Test, BundleFixture {
    // Leaves two bundles and a catalog on disk, so each test starts with something to clear. The
    // download handle ends with the constructor; the tests look at the files.
    explicit CacheClearTest() {
        EXPECT_TRUE(updateCatalog());
        auto download = system->DownloadDependenciesAsync(std::vector<std::string>{"Level_1", "Level_2"});
        realWaitUntil([&] { return download->isDone(); });
    }
    ~CacheClearTest() override {
        // The stored version and the state read by Init outlive the fixture, so the key is removed
        // and Init run again to keep this test's version from reaching later ones.
        platform::PlayerPrefs::DeleteKey("appVersion");
        ombrix::utility::VersionHelper::Init();
    }
    // Plays the part of an earlier launch: the stored string is the version last seen. Init has to
    // follow the write, because it is what picks the new value up.
    void startVersion(const std::string& stored) {
        platform::PlayerPrefs::SetString("appVersion", stored);
        ombrix::utility::VersionHelper::Init();
    }
    // Holds the build's version at a known value, so the stored string alone decides whether a
    // test sees an update.
    ScopedSetting version{"VELMORA_BUILD_VERSION", Version};
    platform::LogCapture log;
};

TEST_F(CacheClearTest, AChangedVersionClearsTheCatalogAndTheBundlesAndAnUnchangedOneNothing) {
    startVersion(Version);
    auto core = std::make_shared<CoreDataModel>();
    // The constructor does the whole comparison and clearing; no further call is made before the
    // results are checked.
    BundleCacheCleaner unchanged(*system, core);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Version not changed."), 1u);
    EXPECT_TRUE(cached("Level_1"));

    startVersion("1.3.9");
    BundleCacheCleaner cleaner(*system, core);
    ASSERT_TRUE(cleaner.Cleared().isCompleted());
    EXPECT_FALSE(std::filesystem::exists(system->catalogFolder()));
    EXPECT_FALSE(cached("Level_1") || cached("Level_2"));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Cleared cache successfully? True"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Dependency cache cleared."), 1u);
    // On a new model the range from 1 to one below the current level is empty and must give no
    // keys. The next line shows that both ends are included: 1 to 2 gives two keys.
    EXPECT_TRUE(BundleCacheCleaner::GetAssetKeysForLevels(1, core->currentLevel() - 1).empty());
    EXPECT_EQ(BundleCacheCleaner::GetAssetKeysForLevels(1, 2), (std::vector<std::string>{"Level_1", "Level_2"}));
    // The catalog is fetched again at the next check.
    EXPECT_TRUE(updateCatalog());
    EXPECT_TRUE(system->remoteCatalog().hasKey("Level_1"));
}

TEST_F(CacheClearTest, TheSceneComponentClearsTheBundleCacheAndCatalogOnlyAfterAnUpdate) {
    platform::Scene scene("Main");
    scene.attach(loop);
    startVersion(Version);
    // Added to an active object without Construct, so with an unchanged version the component has
    // to do its check without a content system.
    scene.createGameObject("Same").addComponent<BundleCacheClearMono>();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Version not changed."), 1u);
    EXPECT_TRUE(cached("Level_1"));

    startVersion("1.3.9");
    auto& object = scene.createGameObject("Updated");
    // Adding the component to an active object would run its check before Construct could hand
    // over the system. Inactive, it waits, and setActive(true) then starts the clearing, which is
    // finished when that call returns.
    object.setActive(false);
    object.addComponent<BundleCacheClearMono>().Construct(*system);
    object.setActive(true);
    EXPECT_FALSE(cached("Level_1"));
    EXPECT_FALSE(std::filesystem::exists(system->catalogFolder()));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Cleared cache successfully? True"), 1u);
}

}  // namespace

}  // namespace velmora_test
