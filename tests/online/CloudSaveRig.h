/*
 * Sets up a complete cloud-save client on top of OnlineRig, so that tests can compare what the
 * player's models hold with what the server stores. Constructing the rig signs in, wraps each
 * model in its adapter and gives the adapters to the synchroniser. Model data travels as JSON
 * text: SaveFileJson writes it, ParseSaveFileJson turns it into a separate copy, and Set takes
 * that copy over. The seed calls write to the server past the adapters, which lets a test make the
 * two sides differ. A failed sign-in doesn't stop construction, so check signedIn first.
 */
#pragma once
// The cloud-save rig: a signed-in device session on the loopback server, the player's live
// models, the nine storage adapters (the features above the online layer stand in with a small
// model bound to the cloud-save port) and the synchroniser over them, in a data folder of its own.
#include <filesystem>
#include <memory>
#include <string>

#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "map/tutorials/TutorialDataModel.h"
#include "online/cloudsave/NakamaDataSynchronizer.h"
#include "online/cloudsave/StorageAdapters.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "tests/online/OnlineRig.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

// A feature's model as the cloud-save port sees it: a version and one text.
class CloudRigModel final : public ombrix::nakama::ICloudSaveModel {
public:
    CloudRigModel(std::string typeName, int version, std::string payload)
        : typeName_(std::move(typeName)), version_(version), payload_(std::move(payload)) {}
    std::string TypeName() const override { return typeName_; }
    int Version() const override { return version_; }
    // The two underscored keys are exactly those ParseSaveFileJson looks for, so a change here has
    // to be made there too.
    std::string SaveFileJson() const override {
        return platform::dumpJson(platform::Json{{"_version", version_}, {"_payload", payload_}});
    }
    // Strict on purpose: text that isn't JSON, isn't an object, lacks a key or has the wrong type
    // gives null. For example {"_version": 1.5, "_payload": "a"} is refused because the version
    // must be an integer. This model isn't changed; the copy takes its type name and starts with
    // sets at 0.
    std::shared_ptr<ICloudSaveModel> ParseSaveFileJson(std::string_view text) const override {
        auto parsed = platform::parseJsonText(text);
        if (!parsed.ok() || !parsed.json.is_object()) return nullptr;
        const auto version = parsed.json.find("_version");
        const auto payload = parsed.json.find("_payload");
        // Each end() comparison stands before the use of its iterator, and the short circuit keeps
        // a missing key from being dereferenced.
        if (version == parsed.json.end() || !version->is_number_integer() || payload == parsed.json.end() ||
            !payload->is_string())
            return nullptr;
        return std::make_shared<CloudRigModel>(typeName_, version->get<int>(), payload->get<std::string>());
    }
    // Expects a copy of this same class: the cast is to a reference, so another model type throws
    // std::bad_cast. The type name isn't compared or copied.
    void Set(const ICloudSaveModel& copy) override {
        const auto& other = dynamic_cast<const CloudRigModel&>(copy);
        version_ = other.version_;
        payload_ = other.payload_;
        ++sets;
    }
    // These keys have no underscore, so this output can't be fed back into ParseSaveFileJson.
    platform::Json PropertyJson() const override {
        return platform::Json{{"Version", version_}, {"Payload", payload_}};
    }

    const std::string& payload() const { return payload_; }
    void setPayload(std::string value) { payload_ = std::move(value); }
    void setVersion(int value) { version_ = value; }
    // Counts how often a copy was taken over through Set. setPayload and setVersion don't touch
    // it, so a test can change the model locally and still see whether a sync replaced it.
    int sets = 0;

private:
    std::string typeName_;
    int version_;
    std::string payload_;
};

// Makes a new object on each call. The rig uses that to keep two inventories with equal contents
// that can drift apart.
inline std::shared_ptr<ombrix::data::PlayerData> CloudRigInventory(int64_t stars, int64_t powerUp) {
    return PlayerWithItems({{"MetaCurrency", stars}, {"MPPowerUp2", powerUp}});
}

class CloudSaveRig : public OnlineRig {
public:
    // The order matters: the signal is declared before the synchroniser gets the bus, connectivity
    // is set before the system is made, and the sign-in comes before the adapters. Passing online
    // as false builds the same rig without a connection.
    explicit CloudSaveRig(const std::string& database = {}, bool online = true) : OnlineRig(database) {
        bus->DeclareSignal<ombrix::signals::IUpdateNakamaUserData::UpdataNakamaUserData>();
        connectivity->online = online;
        makeSystem();
        // The session is looked at only after signIn succeeds, and both must hold.
        signedIn = signIn() && system->Session() != nullptr;
        adapters.core = std::make_shared<ombrix::nakama::CoreDataAdapter>(system, connectivity, core);
        // Kept in a member of its concrete type as well as in the adapters. It is the one adapter
        // here that takes two models, the inventory and its separate ui counterpart.
        consumable = std::make_shared<ombrix::nakama::ConsumableDataAdapter>(system, connectivity, inventory, ui);
        adapters.consumable = consumable;
        adapters.conceptData = std::make_shared<ombrix::nakama::ConceptDataAdapter>(system, connectivity, conceptModel);
        adapters.analytics = std::make_shared<ombrix::nakama::AnalyticsDataAdapter>(system, connectivity, analytics);
        adapters.battlePass = std::make_shared<ombrix::nakama::BattlePassDataAdapter>(system, connectivity, battlePass);
        adapters.endlessTreasure =
            std::make_shared<ombrix::nakama::EndlessTreasureDataAdapter>(system, connectivity, endless);
        adapters.tutorial = std::make_shared<ombrix::nakama::TutorialDataAdapter>(system, connectivity, tutorial);
        adapters.piggyBank = std::make_shared<ombrix::nakama::PiggyBankDataAdapter>(system, connectivity, piggyBank);
        adapters.tournament = std::make_shared<ombrix::nakama::TournamentDataAdapter>(system, connectivity, tournament);
        // Built last, when all nine adapters are filled in.
        synchronizer =
            std::make_shared<ombrix::nakama::NakamaDataSynchronizer>(system, connectivity, bus, adapters, core);
    }
    // Lets go of the synchroniser while the bus, the models and the base rig's system still exist.
    // A test that keeps its own pointer to it would prolong its life beyond that.
    ~CloudSaveRig() { synchronizer.reset(); }

    // Empty when there is no session, so it can be called after a failed sign-in.
    std::string userId() const { return system->Session() ? system->Session()->UserId : std::string(); }
    std::optional<velmora::tools::GameServerObject> object(const std::string& collection, const std::string& key) {
        return production->object(userId(), collection, key);
    }
    // Stores an object for the signed-in user without going through the adapters.
    bool seed(const std::string& collection, const std::string& key, const std::string& value) {
        ::nakama::ApiWriteStorageObject write;
        write.Collection = collection;
        write.Key = key;
        write.Value = value;
        // Needs a signed-in session. The result is true only if the task both finished and
        // succeeded, so a refused write shows up as false.
        auto task = productionClient->WriteStorageObjectsAsync(system->Session(), {write});
        return finish(task) && task.isCompletedSuccessfully();
    }
    // A server copy of the progress at a level.
    bool seedCore(int level, bool buyer = false, int version = 0, bool testUser = false) {
        // Starts from a default model's own JSON and overwrites four fields, so the rest keeps
        // valid default values. seedCore(12, true, 3) stores level 12, a buyer, version 3 and no
        // test user.
        auto json = platform::Json::parse(platform::toJsonText(ombrix::data::CoreDataModel()));
        json["_currentLevel"] = level;
        json["_isBuyer"] = buyer;
        json["_isTestUser"] = testUser;
        json["_version"] = version;
        return seed("player_data", "core", platform::dumpJson(json));
    }
    // A running total that seeding adds to as well, so note it after seeding and compare the
    // difference.
    size_t writes() const { return production->countRequests("PUT /v2/storage"); }

    // First of this class's members, so the folder is in place before the models below are created
    // and goes away after them.
    TempDataFolder folder;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ombrix::data::PlayerData> inventory = CloudRigInventory(5, 1);
    std::shared_ptr<ombrix::data::PlayerData> ui = CloudRigInventory(5, 1);
    std::shared_ptr<ombrix::decoration::ConceptDataModel> conceptModel =
        std::make_shared<ombrix::decoration::ConceptDataModel>(1);
    std::shared_ptr<ombrix::map::tutorials::TutorialDataModel> tutorial =
        std::make_shared<ombrix::map::tutorials::TutorialDataModel>();
    std::shared_ptr<CloudRigModel> analytics = std::make_shared<CloudRigModel>("AnalyticsDataModel", 0, "a");
    std::shared_ptr<CloudRigModel> battlePass = std::make_shared<CloudRigModel>("BattlePassDataModel", 0, "bp");
    std::shared_ptr<CloudRigModel> endless = std::make_shared<CloudRigModel>("EndlessTreasureDataModel", 0, "e");
    std::shared_ptr<CloudRigModel> piggyBank = std::make_shared<CloudRigModel>("PiggyBankDataModel", 0, "pb");
    std::shared_ptr<CloudRigModel> tournament = std::make_shared<CloudRigModel>("TournamentDataModel", 0, "t");
    ombrix::nakama::CloudSaveAdapters adapters;
    std::shared_ptr<ombrix::nakama::ConsumableDataAdapter> consumable;
    std::shared_ptr<ombrix::nakama::NakamaDataSynchronizer> synchronizer;
    bool signedIn = false;
};

}  // namespace velmora_test
