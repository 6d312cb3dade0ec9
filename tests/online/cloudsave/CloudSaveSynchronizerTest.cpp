// The cloud-save synchroniser against the loopback server: the start-up decision, the full
// backup every ten levels, uploads (skipped, offline, one model refused, a server gone mid-way),
// the sign-in decision, the device backup around account switches, no upload in a session
// that never compared the server's copy, and two devices of one account writing in turn.
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "tests/online/CloudSaveRig.h"

namespace {

using platform::LogCapture;
using velmora_test::CloudRigModel;
using velmora_test::CloudSaveRig;

// The preference holds the level of the last successful full backup; the next one is due ten
// levels above it.
constexpr const char* SyncTestLastBackUp = "LastNakamaBackUpLevel";

// The server's object gets the same JSON as the model's save file, so a test can plant a copy with
// a version and payload of its choice.
bool SyncTestSeedModel(CloudSaveRig& rig, const char* collection, const char* key, const CloudRigModel& model) {
    return rig.seed(collection, key, model.SaveFileJson());
}

// The server's copy is forced onto the device when its level is higher, or when the levels are
// equal and only the server's copy is a buyer. So 30 against 25 is forced, and 25 against 25 is
// forced with a buyer on the server alone but not with buyers on both sides.
TEST(CloudSaveSynchronizerTest, TheStartUpDecision) {
    struct Case {
        const char* name;
        int server;  // 0: no object
        bool serverBuyer;
        int device;
        bool deviceBuyer;
        bool forced;
    };
    const Case cases[] = {
        {"no server copy", 0, false, 25, false, false},
        {"the server is further on", 30, false, 25, false, true},
        {"the device is further on", 25, false, 30, false, false},
        {"equal levels, only the server a buyer", 25, true, 25, false, true},
        {"equal levels, both buyers", 25, true, 25, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudSaveRig rig;
        ASSERT_TRUE(rig.signedIn);
        // At 100 no full backup is due at the levels used here, which end at 30. A backup would be
        // a write of its own and would upset the last check of the loop.
        platform::PlayerPrefs::SetInt(SyncTestLastBackUp, 100);
        rig.core->SetCurrentLevel(c.device);
        rig.core->SetIsBuyer(c.deviceBuyer);
        if (c.server) {
            ASSERT_TRUE(rig.seedCore(c.server, c.serverBuyer));
        }
        // A battle pass with a lower server version comes down only when forced; the tournaments
        // have no object and keep theirs.
        rig.battlePass->setVersion(3);
        // The server's version 1 is below the device's 3, so an ordinary comparison leaves the
        // device's payload "bp" alone. Seeing "server" afterwards therefore proves a forced load.
        ASSERT_TRUE(SyncTestSeedModel(rig, "battlePass_data", "battlePass", CloudRigModel("B", 1, "server")));
        const size_t writes = rig.writes();
        LogCapture log;
        auto start = rig.synchronizer->InitializeAsync();
        ASSERT_TRUE(rig.finish(start));
        EXPECT_TRUE(rig.synchronizer->IsInitialized());
        EXPECT_EQ(log.countAny("Nakama | Force load remote data"), c.forced ? 1u : 0u);
        EXPECT_EQ(rig.battlePass->payload(), c.forced ? "server" : "bp");
        EXPECT_EQ(rig.tournament->payload(), "t");
        EXPECT_EQ(rig.core->currentLevel(), c.forced ? c.server : c.device);
        // A missing progress object ends the check with this line before a single model is
        // compared, which is why the next count is 0 in that case. With an object, each of the
        // nine models is checked once, forced or not.
        EXPECT_EQ(log.countAny("Nakama | CheckAndSyncData unsuccessful!!! Error : "), c.server ? 0u : 1u);
        EXPECT_EQ(log.countAny("Starting CheckAndSyncData for "), c.server ? 9u : 0u);
        EXPECT_EQ(rig.writes(), writes);  // the start-up never uploads
    }
}

// The device's own level would not make a backup due: 25 is only 5 above the last one at 20. The
// forced load first brings level 30, and 30 - 20 = 10 is enough, so the backup has to be decided
// after the load.
TEST(CloudSaveSynchronizerTest, AForcedStartUpCountsTheServersLevelForTheFullBackup) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    platform::PlayerPrefs::SetInt(SyncTestLastBackUp, 20);
    rig.core->SetCurrentLevel(25);
    ASSERT_TRUE(rig.seedCore(30));
    LogCapture log;
    ASSERT_TRUE(rig.finish(rig.synchronizer->InitializeAsync()));
    // The start-up does not wait for the backup, so the loop is stepped until its log line
    // appears; the preference checked next is not certain to be written before that.
    ASSERT_TRUE(
        velmora_test::stepUntilNetwork(rig.loop, [&] { return log.countAny("Nakama | Back up success") == 1; }));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(SyncTestLastBackUp), 30);
}

TEST(CloudSaveSynchronizerTest, TheFullBackupObjectEveryTenLevels) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    ASSERT_TRUE(rig.seedCore(1));
    platform::PlayerPrefs::SetInt(SyncTestLastBackUp, 10);
    // One level short: 19 - 10 = 9, so no backup object may appear.
    rig.core->SetCurrentLevel(19);
    ASSERT_TRUE(rig.finish(rig.synchronizer->CheckAndSyncDataForAllAdaptors(false)));
    // The backup is not awaited by the check, so one more frame gives a wrongly started one the
    // chance to run before the object is looked for.
    rig.loop.step(0.0f);
    EXPECT_FALSE(rig.object("backup", "backup"));

    // A refused write keeps the level of the last backup.
    rig.core->SetCurrentLevel(20);
    // Uploads go by PUT, so this refuses the backup's write while reads, which go by POST, are
    // still answered.
    rig.production->setReply("PUT /v2/storage", velmora::tools::GameServerReply::Refuse, 500);
    LogCapture log;
    ASSERT_TRUE(rig.finish(rig.synchronizer->CreateNakamaBackUpDataAsync()));
    EXPECT_EQ(log.countAny("Nakama | Back up data exception: "), 1u);
    // The preference may move only after a successful write. Had the failure stored 20, the check
    // below would find 20 - 20 = 0 levels and the backup would be lost until level 30.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(SyncTestLastBackUp), 10);
    rig.production->clearReplies();

    ASSERT_TRUE(rig.finish(rig.synchronizer->CheckAndSyncDataForAllAdaptors(false)));
    ASSERT_TRUE(
        velmora_test::stepUntilNetwork(rig.loop, [&] { return log.countAny("Nakama | Back up success") == 1; }));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(SyncTestLastBackUp), 20);
    const auto stored = rig.object("backup", "backup");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->value.find("\n  \""), std::string::npos);  // indented
    const auto json = platform::parseJson(stored->value);
    ASSERT_TRUE(json);
    std::vector<std::string> members;
    // The members are compared in the order they have in the text, not sorted. Their names matter
    // as well: a single model is read back from this object by its member name, so a renamed
    // member would no longer be found.
    for (const auto& [name, value] : json->items()) members.push_back(name);
    const std::vector<std::string> expected{"ConsumableData",     "ConceptDataModel",    "CoreDataModel",
                                            "AnalyticsDataModel", "BattlePassDataModel", "EndlessTreasureDataModel",
                                            "TutorialDataModel",  "PiggyBankDataModel",  "TournamentDataModel"};
    EXPECT_EQ(members, expected);
    std::vector<std::string> conceptMembers;
    for (const auto& [name, value] : (*json)["ConceptDataModel"].items()) conceptMembers.push_back(name);
    EXPECT_EQ(conceptMembers, (std::vector<std::string>{"Version", "CurrentConcept", "RewardClaimed"}));
    EXPECT_EQ((*json)["CoreDataModel"]["CurrentLevel"], 20);
    EXPECT_EQ((*json)["ConsumableData"]["ConsumableItems"][0]["Name"], "MetaCurrency");
}

TEST(CloudSaveSynchronizerTest, UploadsSkipWhileOneRunsAndWhenOfflineAndGoOnPastARefusedModel) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    ASSERT_TRUE(rig.finish(rig.synchronizer->InitializeAsync()));  // no server copy: compared
    LogCapture log;
    int first = 0;
    int second = 0;
    // The refusal lasts for the rest of the test, so the battle pass fails in the second upload
    // too.
    rig.production->refuseObject("battlePass_data", "battlePass");
    auto running = rig.synchronizer->LoadDataDeviceToRemote([&] { ++first; });
    // Called before the loop has been stepped, so the first upload is certain to be still running.
    // The call is dropped, not queued: its callback does not run even after the first upload has
    // ended.
    auto skipped = rig.synchronizer->LoadDataDeviceToRemote([&] { ++second; });
    EXPECT_EQ(log.countAny("Nakama | LoadDataDeviceToRemote already running, skipping..."), 1u);
    ASSERT_TRUE(rig.finish(running));
    // The callback marks the end of the pass, not its full success: it runs although one model was
    // refused.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(log.countAny("Caught exception while syncing local battle_pass data to hiro: "), 1u);
    EXPECT_EQ(log.countAny("Nakama | data device to remote loading completed."), 1u);
    // Nine write requests, the refused one included: eight objects are stored and the battle pass
    // is not.
    EXPECT_EQ(rig.writes(), 9u);
    const std::pair<const char*, const char*> written[] = {{"player_data", "consumableData"},
                                                           {"player_data", "concept"},
                                                           {"player_data", "core"},
                                                           {"analytics_data", "analytics"},
                                                           {"endlesstreasure_data", "endlessTreasure"},
                                                           {"tutorial_data", "tutorial"},
                                                           {"piggybank_data", "piggyBank"},
                                                           {"player_data", "tournament"}};
    for (const auto& [collection, key] : written) EXPECT_TRUE(rig.object(collection, key)) << collection << key;
    EXPECT_FALSE(rig.object("battlePass_data", "battlePass"));

    // The won-level signal starts one upload nobody waits for: only the refused model goes again.
    rig.bus->Fire(ombrix::signals::IUpdateNakamaUserData::UpdataNakamaUserData{});
    ASSERT_TRUE(velmora_test::stepUntilNetwork(
        rig.loop, [&] { return log.countAny("Nakama | data device to remote loading completed.") == 2; }));
    // One more request, 9 + 1 = 10. Models that are unchanged since their accepted upload are not
    // sent again, while a refused one stays due.
    EXPECT_EQ(rig.writes(), 10u);

    rig.connectivity->online = false;
    int offline = 0;
    ASSERT_TRUE(rig.finish(rig.synchronizer->LoadDataDeviceToRemote([&] { ++offline; })));
    EXPECT_EQ(log.countAny("Nakama | Can connect false returning"), 1u);
    // Offline, the task still ends normally but the callback does not run, so a caller cannot take
    // the callback for granted.
    EXPECT_EQ(offline, 0);
    EXPECT_EQ(rig.writes(), 10u);
}

TEST(CloudSaveSynchronizerTest, AServerGoneAfterFourWritesCostsNothingAndTheRestGoAfterARestart) {
    // The process id in the name keeps test runs going on at the same time from sharing a
    // database.
    const auto database =
        std::filesystem::temp_directory_path() / ("velmora-cloud-" + std::to_string(::getpid()) + ".db");
    // A file left by an earlier run with the same process id would bring its accounts and objects
    // along.
    std::filesystem::remove(database);
    {
        CloudSaveRig rig(database.string());
        ASSERT_TRUE(rig.signedIn);
        ASSERT_TRUE(rig.finish(rig.synchronizer->InitializeAsync()));
        // Kept now because the server is replaced later, and the rig's clients go on calling this
        // port.
        const int port = rig.production->port();
        const std::string before = platform::toJsonText(*rig.core);
        rig.production->clearRequests();
        // The server answers four writes and is then gone, so of the nine models 9 - 4 = 5 fail.
        // Each failure is caught on its own, and the pass still runs to its end.
        rig.production->stopAfter(4);
        LogCapture log;
        ASSERT_TRUE(rig.finish(rig.synchronizer->LoadDataDeviceToRemote({})));
        EXPECT_EQ(log.countAny("Caught exception while syncing local "), 5u);
        EXPECT_EQ(platform::toJsonText(*rig.core), before);
        std::vector<std::pair<std::string, std::string>> stored;
        const std::pair<const char*, const char*> all[] = {
            {"player_data", "consumableData"}, {"player_data", "concept"},
            {"player_data", "core"},           {"analytics_data", "analytics"},
            {"battlePass_data", "battlePass"}, {"endlesstreasure_data", "endlessTreasure"},
            {"tutorial_data", "tutorial"},     {"piggybank_data", "piggyBank"},
            {"player_data", "tournament"}};
        // What landed is collected from the database's side, so the test does not depend on which
        // four models go first. Parsing each value shows that none was cut off half-way.
        for (const auto& [collection, key] : all)
            if (auto object = rig.object(collection, key)) {
                EXPECT_TRUE(platform::parseJson(object->value)) << collection << key;
                stored.emplace_back(collection, key);
            }
        EXPECT_EQ(stored.size(), 4u);

        // The same database behind a new server on the same port.
        rig.production->stop();
        velmora::tools::GameServerOptions options;
        options.database = database;
        // The new server goes on with the rig's clock, turned from microseconds into the whole
        // seconds it expects, so time does not jump at the restart.
        options.now = [&rig] { return rig.clock.wallMicros() / 1000000; };
        rig.production = std::make_unique<velmora::tools::GameServer>(options);
        ASSERT_EQ(rig.production->start("127.0.0.1", port), port);
        for (const auto& [collection, key] : stored) EXPECT_TRUE(rig.object(collection, key));
        ASSERT_TRUE(rig.finish(rig.synchronizer->LoadDataDeviceToRemote({})));
        // The device remembers which four uploads were accepted and sends only the other five. The
        // new server has counted no writes before these.
        EXPECT_EQ(rig.writes(), 5u);
        for (const auto& [collection, key] : all) EXPECT_TRUE(rig.object(collection, key)) << collection << key;
    }
    std::filesystem::remove(database);
}

// A new user uploads whatever the levels are, even 5 over 40. A returning account downloads when
// its level is at least the device's, so 12 against 12 downloads, where the start-up would leave
// equal levels alone unless only the server's copy is a buyer. A missing object leads to an
// upload.
TEST(CloudSaveSynchronizerTest, TheSignInDecision) {
    struct Case {
        const char* name;
        bool isNew;
        int server;  // 0: no object
        int device;
        bool downloads;
    };
    const Case cases[] = {
        {"a new user uploads", true, 40, 5, false},
        {"a returning account as far as the device downloads", false, 12, 12, true},
        {"a returning account further on downloads", false, 30, 5, true},
        {"a device further on uploads", false, 5, 30, false},
        {"no server copy uploads", false, 0, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudSaveRig rig;
        ASSERT_TRUE(rig.signedIn);
        rig.core->SetCurrentLevel(c.device);
        if (c.server) {
            ASSERT_TRUE(rig.seedCore(c.server));
        }
        const size_t writes = rig.writes();
        auto decision = rig.synchronizer->SynchronizeDataByUserStatus(c.isNew);
        ASSERT_TRUE(rig.finish(decision));
        EXPECT_TRUE(decision.isCompletedSuccessfully());
        EXPECT_EQ(rig.core->currentLevel(), c.downloads ? c.server : c.device);
        // An upload sends each of the nine models once; a download writes nothing.
        EXPECT_EQ(rig.writes(), c.downloads ? writes : writes + 9);
    }
}

// A failed read must not be taken for a missing object, which would lead to an upload over the
// server's level 30. The two modes cover a refused request and an answer that cannot be read.
TEST(CloudSaveSynchronizerTest, AFailedProgressReadAtSignInNeitherDownloadsNorUploads) {
    for (const auto mode : {velmora::tools::GameServerReply::Refuse, velmora::tools::GameServerReply::Garble}) {
        CloudSaveRig rig;
        ASSERT_TRUE(rig.signedIn);
        ASSERT_TRUE(rig.seedCore(30));
        rig.core->SetCurrentLevel(3);
        const size_t writes = rig.writes();
        // Only the read route is scripted. A write would still be accepted, so the unchanged count
        // shows that none was tried.
        rig.production->setReply("POST /v2/storage", mode, 500);
        auto decision = rig.synchronizer->SynchronizeDataByUserStatus(false);
        ASSERT_TRUE(rig.finish(decision));
        EXPECT_TRUE(decision.isFaulted());
        EXPECT_EQ(rig.core->currentLevel(), 3);
        EXPECT_EQ(rig.writes(), writes);
        // The session stays uncompared, so later uploads remain blocked until a read succeeds.
        EXPECT_FALSE(rig.synchronizer->IsSessionCompared());
    }
}

TEST(CloudSaveSynchronizerTest, DeviceBackupsAroundSignInsAndTheRestore) {
    CloudSaveRig rig;
    rig.core->SetCurrentLevel(8);
    rig.battlePass->setPayload("before");
    rig.tournament->setPayload("tour");
    rig.synchronizer->CreateLocalBackUp();
    const auto folder = ombrix::nakama::StorageAdapterCore::BackupFolder();
    for (const char* file : {"crd.json", "conceptData.json", "pyr.json", "anlts.json", "bps.json", "etdm.json",
                             "battlePassData.json", "ttrl.json"})
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    // The tournament has no backup file, so the restore at the end cannot bring back its earlier
    // payload.
    EXPECT_FALSE(std::filesystem::exists(folder / "tnmt.json"));

    // A failed attempt wrote no "LogoutNakama": the next attempt backs up what was played since.
    rig.core->SetCurrentLevel(9);
    rig.battlePass->setPayload("played");
    {
        LogCapture log;
        rig.synchronizer->CreateLocalBackUp();
        EXPECT_EQ(log.countAny("Nakama || user still signed"), 0u);
    }
    // A sign-in succeeded since: the files stay.
    platform::PlayerPrefs::SetInt("LogoutNakama", 0);
    // Values that differ from both backups, so the restore shows which one it read: 8 from the
    // first, 9 from the second, or 40 if it did nothing.
    rig.core->SetCurrentLevel(40);
    rig.battlePass->setPayload("account");
    rig.tournament->setPayload("account");
    {
        LogCapture log;
        rig.synchronizer->CreateLocalBackUp();
        EXPECT_EQ(log.countAny("Nakama || user still signed"), 1u);
    }
    // Set after the backups, which hold false. The restore has to keep the device's current flag
    // and not take the saved one.
    rig.core->SetIsTestUser(true);
    rig.synchronizer->LoadLocalBackUpData();
    EXPECT_EQ(rig.core->currentLevel(), 9);
    EXPECT_TRUE(rig.core->isTestUser());
    EXPECT_EQ(rig.battlePass->payload(), "played");
    // Left as the account had it, since there is no file to restore it from.
    EXPECT_EQ(rig.tournament->payload(), "account");
}

TEST(CloudSaveSynchronizerTest, NothingIsUploadedInASessionThatNeverComparedTheServersCopy) {
    // The account's objects at level 30; the game reinstalled (fresh files, the same device id).
    const auto database =
        std::filesystem::temp_directory_path() / ("velmora-uncompared-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(database);
    {
        // The block ends before the next rig opens the same database, so just one server uses the
        // file at a time.
        CloudSaveRig before(database.string());
        ASSERT_TRUE(before.signedIn);
        ASSERT_TRUE(before.seedCore(30));
    }
    {
        // Clearing the preferences stands for the reinstall: the stored session and levels are
        // gone, while the account's objects stay in the database.
        platform::PlayerPrefs::DeleteAll();
        CloudSaveRig offline(database.string(), /*online=*/false);
        EXPECT_FALSE(offline.signedIn);
        const size_t writes = offline.writes();
        offline.connectivity->set(true);  // the session comes up later
        // A session alone is not enough for uploads. It comes up here without the synchroniser's
        // start-up, so the server's copy has still not been read.
        ASSERT_TRUE(velmora_test::stepUntilNetwork(offline.loop, [&] { return offline.system->Session() != nullptr; }));
        LogCapture log;
        offline.core->SetCurrentLevel(2);
        // Without the guard this call would write level 2 over the account's 30. It ends normally
        // with a log line and no write, so the caller gets no error.
        ASSERT_TRUE(offline.finish(offline.synchronizer->LoadDataDeviceToRemote({})));
        EXPECT_EQ(log.countAny("this session has not compared the server's data yet"), 1u);
        EXPECT_EQ(offline.writes(), writes);
        EXPECT_EQ(offline.object("player_data", "core")->value.find("\"_currentLevel\":30") != std::string::npos, true);
    }
    {
        CloudSaveRig next(database.string());
        ASSERT_TRUE(next.signedIn);
        // The start-up reads the server's copy and so brings back level 30, which shows that the
        // earlier session did no harm to it.
        ASSERT_TRUE(next.finish(next.synchronizer->InitializeAsync()));
        EXPECT_EQ(next.core->currentLevel(), 30);
        // A new player's start finds no object and may upload at the first won level.
    }
    {
        CloudSaveRig fresh;
        ASSERT_TRUE(fresh.signedIn);
        ASSERT_TRUE(fresh.finish(fresh.synchronizer->InitializeAsync()));
        ASSERT_TRUE(fresh.finish(fresh.synchronizer->LoadDataDeviceToRemote({})));
        EXPECT_TRUE(fresh.object("player_data", "core"));
    }
    std::filesystem::remove(database);
}

// A second device of the rig's account: the same device id, session keys of its own, and its
// own progress and inventory under a cloud save of its own.
struct SecondDevice {
    // The rig is held by reference in the device id callback and its connections are shared, so
    // the rig has to outlive this object. The same device id leads to the same account, while
    // separate preference keys keep the two sessions from overwriting each other. Members with
    // initialisers are ready before this body runs, so `core`, `inventory` and `ui` can be handed
    // to the adapters.
    explicit SecondDevice(CloudSaveRig& rig) {
        system = std::make_shared<ombrix::nakama::NakamaSystem>(
            rig.pair, ombrix::nakama::NakamaAuthTokens{"bAuthToken", "bRefreshToken", "bDeviceId", "bUserId"},
            rig.connectivity, rig.timers, rig.realTime, [&rig] { return rig.deviceId; });
        signedIn = rig.finish(system->InitializeAsync()) && system->IsInitialized();
        // Only the progress and the inventory get an adapter; the other members stay unset, so
        // this device's uploads concern those two models.
        ombrix::nakama::CloudSaveAdapters adapters;
        adapters.core = std::make_shared<ombrix::nakama::CoreDataAdapter>(system, rig.connectivity, core);
        adapters.consumable =
            std::make_shared<ombrix::nakama::ConsumableDataAdapter>(system, rig.connectivity, inventory, ui);
        synchronizer =
            std::make_shared<ombrix::nakama::NakamaDataSynchronizer>(system, rig.connectivity, rig.bus, adapters, core);
    }
    std::shared_ptr<ombrix::nakama::NakamaSystem> system;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ombrix::data::PlayerData> inventory = velmora_test::CloudRigInventory(7, 2);
    std::shared_ptr<ombrix::data::PlayerData> ui = velmora_test::CloudRigInventory(7, 2);
    std::shared_ptr<ombrix::nakama::NakamaDataSynchronizer> synchronizer;
    bool signedIn = false;
};

// The write is refused because the object's version is no longer the one this device read. The
// device then reads the copy again and the higher level wins: 26 against 30 takes the server's 30,
// while 35 against 30 is kept and written in a second try.
TEST(CloudSaveSynchronizerTest, AnUploadOverACopyAnotherDeviceWroteSinceIsRefusedAndTheDeviceReloads) {
    struct Case {
        const char* name;
        int second;  // the second device's level when it uploads
        int server;  // the server's level afterwards, and the second device's
    };
    // Both devices read level 25; the first then uploads level 30.
    const Case cases[] = {{"the older copy wins a level", 26, 30}, {"the older copy is further on", 35, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudSaveRig rig;
        ASSERT_TRUE(rig.signedIn);
        ASSERT_TRUE(rig.seedCore(25));
        rig.core->SetCurrentLevel(25);
        ASSERT_TRUE(rig.finish(rig.synchronizer->InitializeAsync()));
        SecondDevice second(rig);
        ASSERT_TRUE(second.signedIn);
        EXPECT_EQ(second.system->Session()->UserId, rig.userId());
        second.core->SetCurrentLevel(25);
        // The second device must read its version before the first uploads. Read afterwards, the
        // version would be current and the upload would not be refused.
        ASSERT_TRUE(rig.finish(second.synchronizer->InitializeAsync()));

        rig.core->SetCurrentLevel(30);
        ASSERT_TRUE(rig.finish(rig.synchronizer->LoadDataDeviceToRemote({})));
        ASSERT_NE(rig.object("player_data", "core")->value.find("\"_currentLevel\":30"), std::string::npos);

        // The capture starts after the first device's upload, so the success line counted below
        // can come only from the second device.
        LogCapture log;
        second.core->SetCurrentLevel(c.second);
        int done = 0;
        ASSERT_TRUE(rig.finish(second.synchronizer->LoadDataDeviceToRemote([&] { ++done; })));
        // The callback runs once in spite of the refused write, as the pass itself reaches its
        // end.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(log.countAny("Caught exception while syncing local core data to hiro: "), 1u);
        EXPECT_EQ(log.countAny("changed since this device read it: the device reloads it"), 1u);
        const std::string level = "\"_currentLevel\":" + std::to_string(c.server);
        EXPECT_NE(rig.object("player_data", "core")->value.find(level), std::string::npos);
        EXPECT_EQ(second.core->currentLevel(), c.server);
        // Written once the versions are known again, the next upload of either device goes through.
        EXPECT_EQ(log.countAny("SyncLocalDataToHiroAsync -> CoreDataModel successfully wrote."),
                  c.second > 30 ? 1u : 0u);
        // One level more, 31 or 36, makes the model differ from the server's copy again. The write
        // passes only if the device kept the new version from the reload or from its own second
        // write.
        second.core->SetCurrentLevel(c.server + 1);
        ASSERT_TRUE(rig.finish(second.synchronizer->LoadDataDeviceToRemote({})));
        EXPECT_NE(rig.object("player_data", "core")->value.find("\"_currentLevel\":" + std::to_string(c.server + 1)),
                  std::string::npos);
    }
}

}  // namespace
