// The one-time save conversions on fixture folders: the old files moved, enciphered or deleted,
// the play-on record and the battle-pass lives, negative power-ups, and the star repair.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "foundation/utility/AppStateListeners.h"
#include "online/migrations/SaveMigrations.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/online/CloudSaveRig.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"

namespace {

namespace migrations = ombrix::nakama::migrations;
using platform::LogCapture;

// Runs each save conversion on a fresh temporary folder with cleared preferences, then checks the
// files, inventories, log lines and the preference key that marks the conversion as done. Each
// test builds this fixture first, because preferences outlive a single test and a mark left behind
// would make the next adapter skip its work. PlayerDataAdapter and MetaCurrencyFixer convert in
// their constructors, while the other two adapters wait for InitializeAsync. Where log lines are
// counted, the LogCapture is made before the adapter so that nothing logged on construction is
// missed.
struct MigrationTestFolder {
    MigrationTestFolder() {
        // Members are built before this body runs, so the temporary folder already exists when the
        // preferences are closed and cleared.
        platform::PlayerPrefs::Close();
        platform::PlayerPrefs::DeleteAll();
    }
    ~MigrationTestFolder() { platform::PlayerPrefs::DeleteAll(); }
    // The temporary stream closes at the end of the statement, so the text is on disk before an
    // adapter looks. It makes no folders: a name under PD needs that folder created first, or
    // nothing is written.
    void write(const std::string& name, const std::string& text) const { std::ofstream(folder.path() / name) << text; }
    std::string read(const std::string& name) const {
        // A missing file reads as an empty string, so absence has to be checked with exists.
        std::ifstream in(folder.path() / name);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder.path() / name); }
    velmora_test::TempDataFolder folder;
    // Built from the key in DataCipherSettings, so a test can decipher what an adapter wrote and
    // prepare records an adapter can read.
    ombrix::data::OmbEncryptor cipher{ombrix::data::DataCipherSettings::key()};
};

TEST(SaveMigrationsTest, OldFilesAreMovedEncipheredOrDeletedOnceAndAnOccupiedNameIsPassedOver) {
    MigrationTestFolder fixture;
    // Four old names with four fates: etdm.json is enciphered into PD, lifeData.json is deleted,
    // ndra moves with its text unchanged, and coreData.json finds PD/crd.json already there.
    fixture.write("etdm.json", R"({"_step":3})");
    fixture.write("lifeData.json", "old lives");
    fixture.write("ndra", "enciphered ndra");
    fixture.write("coreData.json", "old progress");
    std::filesystem::create_directories(fixture.folder.path() / "PD");
    fixture.write("PD/crd.json", "newer progress");
    LogCapture log;
    migrations::PlayerDataAdapter adapter(fixture.folder.path());
    EXPECT_EQ(fixture.cipher.DecryptString(fixture.read("PD/etdm.json")), R"({"_step":3})");
    EXPECT_FALSE(fixture.exists("etdm.json"));
    EXPECT_FALSE(fixture.exists("lifeData.json"));
    EXPECT_EQ(fixture.read("PD/ndra.json"), "enciphered ndra");
    EXPECT_EQ(fixture.read("PD/crd.json"), "newer progress");
    // The passed-over source stays on disk beside the newer file, so neither copy is lost.
    EXPECT_EQ(fixture.read("coreData.json"), "old progress");
    EXPECT_EQ(log.countAny("PD/crd.json already exists"), 1u);
    // One occupied name does not stop the run: it still completes and sets the mark.
    EXPECT_EQ(log.countAny("PlayerDataAdapter | Convert completed."), 1u);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(migrations::PlayerDataAdapter::ConvertedKey), 1);

    // With the mark set, a second adapter must leave even a file with an old name alone.
    fixture.write("lifeData.json", "again");
    migrations::PlayerDataAdapter second(fixture.folder.path());
    EXPECT_EQ(log.countAny("PlayerDataAdapter | Maintenance data already converted."), 1u);
    EXPECT_TRUE(fixture.exists("lifeData.json"));
}

TEST(SaveMigrationsTest, WithNoOldFilesOnlyTheFolderAndTheMarkAreMade) {
    MigrationTestFolder fixture;
    migrations::PlayerDataAdapter adapter(fixture.folder.path());
    EXPECT_TRUE(std::filesystem::is_directory(fixture.folder.path() / "PD"));
    // The mark is set even when there was nothing to convert, so later starts skip the search.
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(migrations::PlayerDataAdapter::ConvertedKey));
}

TEST(SaveMigrationsTest, ThePlayOnRecordAndTheBattlePassLives) {
    struct Case {
        const char* name;
        bool owned;
        const char* pon;  // nullptr: no file; "!": not a cipher text
        bool converted;
    };
    const Case cases[] = {
        {"an owner with an old record", true, R"({"_hasPlayerGetFreePlayOn":true,"_gameFailCount":4})", true},
        {"no owner, no record", false, nullptr, false},
        {"an unreadable record counts as none", false, "!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MigrationTestFolder fixture;
        std::filesystem::create_directories(fixture.folder.path() / "PD");
        if (c.pon)
            fixture.write("PD/pon.json", std::string(c.pon) == "!" ? "garbage" : fixture.cipher.EncryptString(c.pon));
        auto playOn = std::make_shared<ombrix::gameplay::integration::PlayOnCommonDataModel>();
        std::vector<std::pair<int, bool>> limits;
        LogCapture log;
        // The first callback records each limit it is handed, the second answers the ownership
        // question. Both capture locals by reference, which are declared earlier and so outlive
        // the adapters.
        migrations::MaintenanceAdapters adapters([&](int limit, bool ui) { limits.emplace_back(limit, ui); },
                                                 [&] { return c.owned; }, playOn);
        adapters.InitializeAsync();
        // Initialization is finished when the call returns; no loop has to be stepped.
        EXPECT_TRUE(adapters.IsInitialized());
        // An owner gets exactly one call, with limit 8 and true; anyone else gets none.
        const std::vector<std::pair<int, bool>> expectedLimits =
            c.owned ? std::vector<std::pair<int, bool>>{{8, true}} : std::vector<std::pair<int, bool>>{};
        EXPECT_EQ(limits, expectedLimits);
        EXPECT_EQ(log.countAny("MaintenanceAdapters | Old play on value HasPlayerGetFreePlayOn : True converted."),
                  c.converted ? 1u : 0u);
        EXPECT_EQ(log.countAny("MaintenanceAdapters | Old play on value GameFailCount : 4 converted."),
                  c.converted ? 1u : 0u);
        // Only the fail count is read back from the model; the free play-on flag is checked
        // through its log line above.
        if (c.converted) {
            EXPECT_EQ(playOn->GameFailCount(), 4);
        }
        if (c.pon && std::string(c.pon) == "!") {
            EXPECT_EQ(log.countAny("cannot be read"), 1u);
        }
        // Every case ends marked, the unreadable record too, so it is not tried again at the next
        // start.
        EXPECT_TRUE(platform::PlayerPrefs::HasKey(migrations::MaintenanceAdapters::ConvertedKey));
    }
}

TEST(SaveMigrationsTest, OnlyNegativePowerUpsBecomeZeroInBothInventories) {
    MigrationTestFolder fixture;
    // The two arguments show up below as 5 of MetaCurrency and -3 of MPPowerUp2.
    auto inventory = velmora_test::CloudRigInventory(5, -3);
    velmora_test::AddItems(*inventory->consumableData(), {{"MPPowerUp1", 2}});
    auto ui = velmora_test::CloudRigInventory(5, -3);
    migrations::MPPowerUpNegativeAdapter adapter;
    // Construct hands over both inventories and must come before InitializeAsync, which changes
    // them.
    adapter.Construct(inventory, ui, std::make_shared<ombrix::data::PlayerDataSynchronizer>());
    adapter.InitializeAsync();
    EXPECT_EQ((*inventory->consumableData())["MPPowerUp2"]->amount(), 0);
    EXPECT_EQ((*inventory->consumableData())["MPPowerUp1"]->amount(), 2);
    EXPECT_EQ((*inventory->consumableData())["MetaCurrency"]->amount(), 5);
    EXPECT_EQ((*ui->consumableData())["MPPowerUp2"]->amount(), 0);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(migrations::MPPowerUpNegativeAdapter::ConvertedKey));
}

TEST(SaveMigrationsTest, TheStarRepair) {
    struct Case {
        const char* name;
        bool versionChanged;
        int level;
        int room;
        // Entry i is passed to CompleteQuest for quest i + 1, and the number of entries sets the
        // length of the quest list.
        std::vector<int> placed;
        int64_t stars;
        bool starItem;  // without the star item the inventory refuses the grant
        int64_t expected;
        // nullptr means no line is expected, and then the success line must be absent.
        const char* line;
        bool marked;
    };
    // In the first case 5 stars rise to 24, hence the 19 in its log line. The third keeps 50,
    // because the repair only ever adds.
    const Case cases[] = {
        {"level 51 in room 3",
         true,
         51,
         3,
         {1, 1, 1, 0, 0, 0, 0, 0, 0},
         5,
         true,
         24,
         "MetaCurrencyFixer | 19 star(s) added.",
         true},
        {"level 1 in room 1", true, 1, 1, {0, 0}, 0, true, 0, nullptr, true},
        {"more stars than the formula keeps them", true, 5, 1, {}, 50, true, 50, nullptr, true},
        {"no version change waits",
         false,
         51,
         3,
         {1, 1, 1},
         5,
         true,
         5,
         "MetaCurrencyFixer | Version is not changed. Currency fix will be next version.",
         false},
        {"a refused commit reports no stars", true, 51, 3, {1, 1, 1}, 5, false, 0, "could not be added", true},
        {"a placed item without a price adds none", true, 51, 26, {1}, 5, true, 5, "has no price", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MigrationTestFolder fixture;
        // The stored version must be in place before Init. A differing string makes the version
        // count as changed, the current one makes it count as unchanged.
        platform::PlayerPrefs::SetString(
            "appVersion", c.versionChanged ? "0.0.0-earlier" : ombrix::utility::VersionHelper::CurrentVersion());
        ombrix::utility::VersionHelper::Init();
        auto core = std::make_shared<ombrix::data::CoreDataModel>();
        core->SetCurrentLevel(c.level);
        auto rooms = std::make_shared<ombrix::decoration::ConceptDataModel>(1);
        // The model starts in room 1, so room 3 takes the calls for 2 and 3, and room 1 takes
        // none.
        for (int room = 2; room <= c.room; ++room) rooms->SetCurrentConcept(room);
        if (!c.placed.empty()) rooms->FillQuestList(static_cast<int>(c.placed.size()), 0);
        for (size_t i = 0; i < c.placed.size(); ++i) rooms->CompleteQuest(static_cast<int>(i) + 1, c.placed[i]);
        auto inventory = velmora_test::CloudRigInventory(c.stars, 0);
        auto ui = velmora_test::CloudRigInventory(0, 0);
        auto& items = inventory->consumableData()->ConsumableItems;
        // Removes the star item, after which the lookup below finds nothing and counts as 0.
        if (!c.starItem) items.erase(items.begin());
        const auto stars = [](const ombrix::data::PlayerData& player) {
            const auto item = (*player.consumableData())["MetaCurrency"];
            return item ? item->amount() : 0;
        };
        LogCapture log;
        migrations::MetaCurrencyFixer fixer(inventory, ui, rooms, core,
                                            std::make_shared<ombrix::data::PlayerDataSynchronizer>());
        EXPECT_EQ(stars(*inventory), c.expected);
        if (c.line) {
            EXPECT_EQ(log.countAny(c.line), 1u);
        }
        // The refusal text "could not be added" has no full stop after it, so it does not match
        // here and the success line is required to be absent.
        if (!c.line || std::string(c.line).find("added.") == std::string::npos) {
            EXPECT_EQ(log.countAny("star(s) added."), 0u);
        }
        // An unchanged version leaves no mark, so the repair can still run later; a refused grant
        // is marked and not repeated.
        EXPECT_EQ(platform::PlayerPrefs::HasKey(migrations::MetaCurrencyFixer::FixedKey), c.marked);
        if (c.marked && c.starItem) {
            // The second inventory began with 0 stars, so it must receive the whole total, 24 in
            // the first case and not just the 19 added.
            EXPECT_EQ(stars(*ui), c.expected);
        }
    }
}

}  // namespace
