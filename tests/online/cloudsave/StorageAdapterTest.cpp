// The server storage adapter and the per-model adapters against the loopback server: the memo
// of the check, what a write carries, an unchanged model sent once a session, reads that find
// nothing or garbage, the version rule, the inventory's copy, and the device backup files.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "online/cloudsave/CloudSaveModelBinding.h"
#include "tests/online/CloudSaveRig.h"

namespace {

using platform::LogCapture;
using velmora_test::CloudSaveRig;

// The second check gets back the operation the first one made, so its force argument has no effect
// and the level stays 1 although the server holds 7. ForceInitializeWithRemoteData goes past the
// memo: it returns a different operation and installs level 7.
TEST(StorageAdapterTest, TheCheckIsMemoisedPerSessionAndTheForcedFormStartsAfresh) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    ASSERT_TRUE(rig.seedCore(7, false, 0));
    auto first = rig.adapters.core->CheckAndSyncData(false);
    auto second = rig.adapters.core->CheckAndSyncData(true);
    EXPECT_TRUE(first == second);
    ASSERT_TRUE(rig.finish(second));
    EXPECT_EQ(rig.core->currentLevel(), 1);  // equal versions, no force: kept

    LogCapture log;
    auto forced = rig.adapters.core->ForceInitializeWithRemoteData();
    EXPECT_FALSE(forced == first);
    ASSERT_TRUE(rig.finish(forced));
    EXPECT_EQ(rig.core->currentLevel(), 7);
    EXPECT_EQ(log.countAny("Nakama | remote CoreDataModel  reinstalled "), 1u);
}

// Counted from the first upload, the writes go +0 for the unchanged repeat, +1 for the same text
// in a new session, +2 for the refused write and +3 for its retry.
TEST(StorageAdapterTest, AnUploadWritesTheSaveFileJsonOnceASessionAndAgainAfterAFailure) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    rig.core->SetCurrentLevel(12);
    LogCapture log;
    auto upload = rig.adapters.core->SyncLocalDataToNakamaAsync(*rig.core);
    ASSERT_TRUE(rig.finish(upload));
    ASSERT_TRUE(upload.isCompletedSuccessfully());
    const auto body = platform::parseJson(rig.production->requests().back().body);
    ASSERT_TRUE(body);
    const auto& written = (*body)["objects"][0];
    EXPECT_EQ(written.value("collection", ""), "player_data");
    EXPECT_EQ(written.value("key", ""), "core");
    EXPECT_EQ(written.value("permission_read", 0), 1);
    EXPECT_EQ(written.value("permission_write", 0), 1);
    // Nakama makes a write conditional when it carries a version, so an absent or empty one lets
    // the upload replace whatever is stored, without a read first.
    EXPECT_FALSE(written.contains("version") && !written["version"].get<std::string>().empty());
    // The value is a JSON text inside the request's JSON, hence the second parse.
    const auto value = platform::parseJson(written.value("value", ""));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->value("_currentLevel", 0), 12);
    EXPECT_TRUE(value->contains("_version"));

    const size_t before = rig.writes();
    auto again = rig.adapters.core->SyncLocalDataToNakamaAsync(*rig.core);
    ASSERT_TRUE(rig.finish(again));
    EXPECT_EQ(rig.writes(), before);
    EXPECT_EQ(log.countAny("NakamaStorageAdapter | SyncLocalDataToHiroAsync -> CoreDataModel has not changed"), 1u);

    // A new session forgets the text: the same model goes again.
    ASSERT_TRUE(rig.finish(rig.system->ForceInitialize()));
    auto newSession = rig.adapters.core->SyncLocalDataToNakamaAsync(*rig.core);
    ASSERT_TRUE(rig.finish(newSession));
    EXPECT_EQ(rig.writes(), before + 1);

    // A refused write keeps the last text, so the changed model is sent until one arrives.
    rig.core->SetCurrentLevel(13);
    // The refusal stays in force until clearReplies, which has to come before the retry. The
    // refused request still counts as a write.
    rig.production->setReply("PUT /v2/storage", velmora::tools::GameServerReply::Refuse, 500);
    auto refused = rig.adapters.core->SyncLocalDataToNakamaAsync(*rig.core);
    ASSERT_TRUE(rig.finish(refused));
    // finish returns true once the operation has ended, even in a fault, so success needs its own
    // check.
    EXPECT_TRUE(refused.isFaulted());
    rig.production->clearReplies();
    auto retried = rig.adapters.core->SyncLocalDataToNakamaAsync(*rig.core);
    ASSERT_TRUE(rig.finish(retried));
    EXPECT_TRUE(retried.isCompletedSuccessfully());
    EXPECT_EQ(rig.writes(), before + 3);
    EXPECT_EQ(rig.object("player_data", "core")->value.find("\"_currentLevel\":13") != std::string::npos, true);
}

// A read that finds no object ends as Missing and a reply that cannot be parsed as Failed. A
// stored value that does not fit the model makes the forced check log the failure and still
// complete successfully, with the level left at 4.
TEST(StorageAdapterTest, NoObjectAndAValueThatIsNotTheModelLeaveTheModelAsItWas) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    rig.core->SetCurrentLevel(4);
    {
        LogCapture log;
        auto read = rig.adapters.core->GetCoreDataFromNakama();
        ASSERT_TRUE(rig.finish(read));
        EXPECT_EQ(read.result().outcome, ombrix::nakama::RemoteReadOutcome::Missing);
        EXPECT_EQ(log.countAny("NakamaStorageAdapter | GetStoredObject -> CoreDataModel don't reachable."), 1u);
        EXPECT_EQ(log.countAny("Failed to fetch or parse remote data: Exception: "), 1u);
    }
    // All three are valid JSON and fail on conversion to the model: an array, a word, and a number
    // larger than a 64-bit integer can hold.
    const std::string bad[] = {R"({"_currentLevel": [1, 2]})", R"({"_currentLevel": "thirty"})",
                               R"({"_currentLevel": 1e40})"};
    for (const auto& value : bad) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(rig.seed("player_data", "core", value));
        LogCapture log;
        // The forced form does not need a higher server version, so the level staying at 4 comes
        // from the failed parse and not from the version rule.
        auto forced = rig.adapters.core->ForceInitializeWithRemoteData();
        ASSERT_TRUE(rig.finish(forced));
        EXPECT_TRUE(forced.isCompletedSuccessfully());
        EXPECT_EQ(log.countAny("Failed to fetch or parse remote data:"), 1u);
        EXPECT_EQ(rig.core->currentLevel(), 4);
    }
    // A reply that is not JSON at all fails the read the same way.
    ASSERT_TRUE(rig.seedCore(30));
    // A good object with level 30 is stored first, so it is the garbled body that fails this read,
    // although the status is 200.
    rig.production->setReply("POST /v2/storage", velmora::tools::GameServerReply::Garble, 200);
    auto garbled = rig.adapters.core->GetCoreDataFromNakama();
    ASSERT_TRUE(rig.finish(garbled));
    EXPECT_EQ(garbled.result().outcome, ombrix::nakama::RemoteReadOutcome::Failed);
    EXPECT_EQ(rig.core->currentLevel(), 4);
}

// A server copy is installed when its version is higher (4 over 3) or when the call is forced (2
// over 3). Force does not help when no object is stored or the device is offline: in the last row
// version 9 with force still leaves version 3.
TEST(StorageAdapterTest, TheVersionRule) {
    struct Case {
        const char* name;
        int local;
        int remote;
        bool force;
        bool seeded;
        bool online;
        bool replaced;
        const char* line;
    };
    const Case cases[] = {
        {"equal versions keep the device copy", 3, 3, false, true, true, false, nullptr},
        {"a higher server version replaces it", 3, 4, false, true, true, true,
         "Nakama | remote BattlePassData  version higher than local "},
        {"a lower server version stays out", 3, 2, false, true, true, false, nullptr},
        {"forced with a lower version replaces it", 3, 2, true, true, true, true,
         "Nakama | remote BattlePassData  reinstalled "},
        {"forced with no object keeps it", 3, 0, true, false, true, false, nullptr},
        {"offline nothing is asked", 3, 9, true, true, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudSaveRig rig;
        ASSERT_TRUE(rig.signedIn);
        rig.battlePass->setVersion(c.local);
        if (c.seeded) {
            ASSERT_TRUE(
                rig.seed("battlePass_data", "battlePass",
                         velmora_test::CloudRigModel("BattlePassDataModel", c.remote, "server").SaveFileJson()));
        }
        // The connection goes down after the sign-in, which needs it.
        rig.connectivity->online = c.online;
        LogCapture log;
        auto check = rig.adapters.battlePass->CheckAndSyncData(c.force);
        ASSERT_TRUE(rig.finish(check));
        // The rig's model starts with the payload bp and the seeded copy carries server, so the
        // payload shows which one is in place even when the versions are equal.
        EXPECT_EQ(rig.battlePass->payload(), c.replaced ? "server" : "bp");
        EXPECT_EQ(rig.battlePass->Version(), c.replaced ? c.remote : c.local);
        if (c.line) {
            EXPECT_EQ(log.countAny(c.line), 1u);
        }
        EXPECT_EQ(log.countAny("Starting CheckAndSyncData for "), c.online ? 1u : 0u);
    }
}

// The server copy brings its level, buyer flag and version, but the test-user flag stays the
// device's: the server says true and the model still says false. That flag decides which game
// server a new session goes to, so a download must not change it.
TEST(StorageAdapterTest, AServerProgressCopyKeepsTheDevicesTestUserFlag) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    ASSERT_TRUE(rig.seedCore(9, true, 5, /*testUser=*/true));
    auto check = rig.adapters.core->CheckAndSyncData(false);
    ASSERT_TRUE(rig.finish(check));
    EXPECT_EQ(rig.core->currentLevel(), 9);
    EXPECT_TRUE(rig.core->isBuyer());
    EXPECT_EQ(rig.core->version(), 5);
    EXPECT_FALSE(rig.core->isTestUser());
}

// One check updates two inventories, the player's and the on-screen one, which both end with 40
// MetaCurrency. The version becomes the server's 6, while the item version stays at the device's 4
// although the server copy says 1.
TEST(StorageAdapterTest, TheInventoryTakesTheServerAmountsInBothCopiesAndTheServerVersion) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    rig.inventory->SetItemVersion(4);
    auto server = velmora_test::CloudRigInventory(40, 2);
    server->SetVersion(6);
    server->SetItemVersion(1);
    ASSERT_TRUE(rig.seed("player_data", "consumableData", platform::toJsonText(*server)));
    // The piggy bank's object is not the battle pass's.
    ASSERT_TRUE(rig.seed("battlePass_data", "battlePass",
                         velmora_test::CloudRigModel("BattlePassDataModel", 5, "pass").SaveFileJson()));
    auto check = rig.adapters.consumable->CheckAndSyncData(false);
    auto piggy = rig.adapters.piggyBank->CheckAndSyncData(false);
    ASSERT_TRUE(rig.finish(check));
    ASSERT_TRUE(rig.finish(piggy));
    EXPECT_EQ((*rig.inventory->consumableData())["MetaCurrency"]->amount(), 40);
    EXPECT_EQ((*rig.ui->consumableData())["MetaCurrency"]->amount(), 40);
    EXPECT_EQ((*rig.ui->consumableData())["MPPowerUp2"]->amount(), 2);
    EXPECT_EQ(rig.inventory->version(), 6);
    EXPECT_EQ(rig.inventory->itemVersion(), 4);
    EXPECT_EQ(rig.piggyBank->payload(), "pb");

    // The progress read asks the server even when the listener says there is no connection.
    rig.connectivity->online = false;
    // CheckAndSyncData sends nothing while offline, but this read has no such gate, so the count
    // goes up by one.
    const size_t reads = rig.production->countRequests("POST /v2/storage");
    auto read = rig.adapters.core->GetCoreDataFromNakama();
    ASSERT_TRUE(rig.finish(read));
    EXPECT_EQ(rig.production->countRequests("POST /v2/storage"), reads + 1);
}

// A missing file gives null and logs nothing. A file that exists but cannot be deciphered gives
// null and logs an exception, so the log tells the two cases apart.
TEST(StorageAdapterTest, DeviceBackupFilesAreEncipheredAndUnreadableOnesGiveNone) {
    CloudSaveRig rig;
    const auto folder = ombrix::nakama::StorageAdapterCore::BackupFolder();
    auto& core = *rig.adapters.core;
    {
        LogCapture log;
        EXPECT_EQ(core.LoadLocalBackUpData(), nullptr);
        EXPECT_EQ(log.entries().size(), 0u);
    }
    rig.core->SetCurrentLevel(21);
    LogCapture log;
    core.CreateLocalBackUp(*rig.core);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(folder.parent_path(), rig.folder.path());
    EXPECT_EQ(log.countAny("crd.json | backup successful."), 1u);
    std::ifstream in(folder / "crd.json");
    std::string cipherText((std::istreambuf_iterator<char>(in)), {});
    const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
    EXPECT_EQ(cipher.DecryptString(cipherText), platform::toJsonText(*rig.core));
    auto restored = core.LoadLocalBackUpData();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->currentLevel(), 21);

    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the load on the next line.
    std::ofstream(folder / "crd.json") << "not a cipher text";
    EXPECT_EQ(core.LoadLocalBackUpData(), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "crd.json | backup cannot load.."), 1u);
}

// Several models share one backup object, with a member for each. The merge replaces the adapter's
// own member, and TutorialDataModel has to survive with Version 2; writing a fresh object would
// lose it.
TEST(StorageAdapterTest, MergingOneModelIntoTheBackupObjectKeepsTheOtherMembers) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    ASSERT_TRUE(
        rig.seed("backup", "backup", R"({"TutorialDataModel": {"Version": 2}, "CoreDataModel": {"Version": 0}})"));
    rig.core->SetCurrentLevel(14);
    auto merge = rig.adapters.core->ModifyNakamaBackUpDataAsync(*rig.core);
    ASSERT_TRUE(rig.finish(merge));
    const auto stored = rig.object("backup", "backup");
    ASSERT_TRUE(stored);
    const auto json = platform::parseJson(stored->value);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["TutorialDataModel"]["Version"], 2);
    // The backup member is named CurrentLevel, where the save file text uses _currentLevel, so the
    // two forms are not interchangeable.
    EXPECT_EQ((*json)["CoreDataModel"]["CurrentLevel"], 14);
    EXPECT_EQ(stored->permissionRead, 1);
}

}  // namespace

namespace {

// Upload, backup and download all work on the one shared model behind the binding: level 6 goes
// out, and level 44 from the server lands in the same object.
TEST(StorageAdapterTest, ABoundDataModelTravelsThroughAFeaturesAdapter) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.signedIn);
    // The progress model stands in for a feature's model of the data layer.
    auto model = std::make_shared<ombrix::data::CoreDataModel>();
    model->SetCurrentLevel(6);
    // The lambda shapes the backup member alone: the upload below carries the model's full JSON,
    // while BackupMember gives just Level.
    auto binding = std::make_shared<ombrix::nakama::CloudSaveModelBinding<ombrix::data::CoreDataModel>>(
        "BattlePassDataModel", model, [](const ombrix::data::CoreDataModel& data) {
            return platform::Json{{"Level", data.currentLevel()}};
        });
    ombrix::nakama::BattlePassDataAdapter adapter(rig.system, rig.connectivity, binding);
    auto upload = adapter.SyncLiveModelAsync();
    ASSERT_TRUE(rig.finish(upload));
    ASSERT_TRUE(upload.isCompletedSuccessfully());
    ASSERT_TRUE(rig.object("battlePass_data", "battlePass"));
    EXPECT_EQ(rig.object("battlePass_data", "battlePass")->value, platform::toJsonText(*model));
    EXPECT_EQ(adapter.BackupMember(), (platform::Json{{"Level", 6}}));

    ombrix::data::CoreDataModel server;
    server.SetCurrentLevel(44);
    ASSERT_TRUE(rig.seed("battlePass_data", "battlePass", platform::toJsonText(server)));
    // Neither model is given a version here; the forced form installs the server copy without
    // needing a higher one.
    auto forced = adapter.ForceInitializeWithRemoteData();
    ASSERT_TRUE(rig.finish(forced));
    EXPECT_EQ(model->currentLevel(), 44);
}

}  // namespace
