// The pre-level power-ups: charged from the inventory and its on-screen copy only at the first
// move, after their spawn, and only for the placed, limited entries; the tutorial's gifts taken
// back once on its level; and the price record's stored form.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "match3/pieces/spawning/MPPowerUpsToSpawnProviderMatch3.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "tests/support/Inventory.h"

namespace velmora_test {

using namespace ombrix::gameplay::integration;
namespace data = ombrix::data;
namespace m3 = ombrix::gameplay::match3;

namespace {

// Plays the start of a level with chosen power-ups and checks when one of each is taken, from
// which inventory copy, and who is told. The fixture holds the carriers, two separate inventories,
// the bus and the input; Choose fills the list, Make builds the provider over it, and the first
// move or a signal drives the charge. A charge needs both the first move and the finished spawn,
// in either order. The set of shown tutorials outlives a provider, which is how a later scene
// knows that the gifts were already taken back. A last test checks the stored form of the price
// record.
class ShownTutorials final : public TutorialDataModel {
public:
    bool HasShownGivenTutorial(const std::string& name) const override { return shown.count(name) != 0; }
    void ShownTutorialsAdd(const std::string& name) override { shown.insert(name); }
    std::set<std::string> shown;
};

// Keeps only the names, in the order the charges came in, so a test can compare both which items
// were reported and their sequence.
class RecordingRefund final : public m3::NoPossibleMovesController {
public:
    void AddToRefundData(const m3::ChargedConsumables& consumables) override {
        for (const auto& item : consumables) refunded.push_back(item.name);
    }
    std::vector<std::string> refunded;
};

// Each call makes a new inventory, so the player's data and its on-screen copy never share
// amounts. The order of the items matters: the tutorial test reaches MPPowerUp2 by its index 1.
std::shared_ptr<data::PlayerData> PowerUpsInventory(int each) {
    auto player = std::make_shared<data::PlayerData>();
    AddItems(*player->consumableData(), {{"MPPowerUp1", each}, {"MPPowerUp2", each}, {"MPPowerUp3", each}});
    return player;
}

// The name must be one of the items in the inventory, since the looked-up entry is dereferenced
// without a check.
int64_t Held(const data::PlayerData& player, const char* name) { return (*player.consumableData())[name]->amount(); }

// The current level is 7, so Make(7) sets up the tutorial level while the default of -1 matches no
// level.
struct PreLevelPowerUps : ::testing::Test {
    PreLevelPowerUps() {
        bus->DeclareSignal<ombrix::signals::SignalLevelQuit>();
        bus->DeclareSignal<ombrix::signals::OmbSignalMPPowerUpsSpawned>();
        core->SetCurrentLevel(7);
    }
    // A rocket and a disco chosen on the map, both placed unless told.
    void Choose(bool spawned = true) {
        chosen->Data = std::make_shared<std::vector<MPPowerUpData>>();
        chosen->Data->push_back(MPPowerUpData({"LinedBomb", "Normal"}, false));
        chosen->Data->push_back(MPPowerUpData({"NodeBomb", "Normal"}, false));
        for (auto& entry : *chosen->Data) entry.isSpawned = spawned;
    }
    // Reads the members at the time of the call, so a test can swap the player or the input first.
    // It also points the charges connection at the new provider, while the raised counter keeps
    // adding up over several providers.
    std::unique_ptr<m3::MPPowerUpsToSpawnProviderMatch3<MPPowerUpsToSpawnProviderBase>> Make(int tutorialLevel = -1) {
        auto made = std::make_unique<m3::MPPowerUpsToSpawnProviderMatch3<MPPowerUpsToSpawnProviderBase>>(
            refund, chosen, player, shown, tutorials, core, bus, tutorialLevel, input, spawnedFlag);
        charges = made->OnRemovePowerUpFromPlayerData.connect([this](const m3::ChargedConsumables&) { ++raised; });
        return made;
    }
    void FirstMove() { input->OnFirstInputReceived(); }

    std::shared_ptr<MenuPlayPowerUpsCarrier> chosen = std::make_shared<MenuPlayPowerUpsCarrier>();
    std::shared_ptr<IsMPPowerUpsSpawnedCarrier> spawnedFlag = std::make_shared<IsMPPowerUpsSpawnedCarrier>();
    std::shared_ptr<data::PlayerData> player = PowerUpsInventory(2);
    std::shared_ptr<data::PlayerData> shown = PowerUpsInventory(2);
    std::shared_ptr<ShownTutorials> tutorials = std::make_shared<ShownTutorials>();
    std::shared_ptr<data::CoreDataModel> core = std::make_shared<data::CoreDataModel>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<GameInputManager> input = std::make_shared<GameInputManager>();
    std::shared_ptr<RecordingRefund> refund = std::make_shared<RecordingRefund>();
    platform::Connection charges;
    int raised = 0;
};

TEST_F(PreLevelPowerUps, TheFirstMoveAfterTheSpawnChargesOneOfEachPlacedPowerUpFromBothCopies) {
    Choose();
    // The spawn counts as finished before the provider exists, so no signal is needed and the
    // first move charges at once.
    spawnedFlag->Data = true;
    const auto provider = Make();
    EXPECT_EQ(provider->GetBallsToBeSpawned()->size(), 2u);
    EXPECT_EQ(Held(*player, "MPPowerUp1"), 2) << "nothing is taken before the first move";
    FirstMove();
    EXPECT_EQ(Held(*player, "MPPowerUp1"), 1);
    EXPECT_EQ(Held(*player, "MPPowerUp2"), 2);
    EXPECT_EQ(Held(*player, "MPPowerUp3"), 1);
    EXPECT_EQ(Held(*shown, "MPPowerUp1"), 1);
    EXPECT_EQ(Held(*shown, "MPPowerUp3"), 1);
    // The event is raised once for each power-up charged and not once for the whole list.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(refund->refunded, (std::vector<std::string>{"MPPowerUp1", "MPPowerUp3"}));
    EXPECT_FALSE(chosen->Data) << "the chosen list is reset once charged";
    EXPECT_FALSE(provider->GetBallsToBeSpawned());
}

TEST_F(PreLevelPowerUps, WithTheSpawnStillRunningTheChargeWaitsForItsSignal) {
    Choose();
    const auto provider = Make();
    // The spawned flag was left unset, so this move is only remembered; the amount stays 2 until
    // the signal comes.
    FirstMove();
    EXPECT_EQ(Held(*player, "MPPowerUp1"), 2);
    bus->Fire(ombrix::signals::OmbSignalMPPowerUpsSpawned{});
    EXPECT_EQ(Held(*player, "MPPowerUp1"), 1);
    // A repeated signal finds nothing left to charge. Without that the amount would fall to 0.
    bus->Fire(ombrix::signals::OmbSignalMPPowerUpsSpawned{});
    EXPECT_EQ(Held(*player, "MPPowerUp1"), 1) << "the charge runs once";
}

TEST_F(PreLevelPowerUps, QuittingBeforeTheFirstMoveEmptiesTheListAndChargesNothing) {
    Choose();
    spawnedFlag->Data = true;
    const auto provider = Make();
    bus->Fire(ombrix::signals::SignalLevelQuit{false, false});
    EXPECT_FALSE(chosen->Data);
    // The list is already gone when the move comes, so the provider has to cope with an empty
    // carrier here.
    FirstMove();
    EXPECT_EQ(Held(*player, "MPPowerUp1"), 2);
    EXPECT_EQ(Held(*shown, "MPPowerUp1"), 2);
    EXPECT_EQ(raised, 0);
}

TEST_F(PreLevelPowerUps, UnlimitedUnplacedAndOtherEntriesAreNeverCharged) {
    // Each entry fails for one reason of its own: the first two are not placed, the third is
    // placed but unlimited, and the fourth is placed and limited but its type belongs to no
    // inventory item.
    Choose(false);
    chosen->Data->push_back(MPPowerUpData({"Bomb", "Normal"}, true));
    chosen->Data->back().isSpawned = true;
    chosen->Data->push_back(MPPowerUpData({"Bomb", "Striped"}, false));
    chosen->Data->back().isSpawned = true;
    spawnedFlag->Data = true;
    const auto provider = Make();
    FirstMove();
    for (const char* item : {"MPPowerUp1", "MPPowerUp2", "MPPowerUp3"}) EXPECT_EQ(Held(*player, item), 2) << item;
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(MPPowerUpsToSpawnProviderBase::GetDataToRemove({"Bomb", "Striped"}).ConsumableItems.empty());
    // The placed Bomb does map to MPPowerUp2, so it was the unlimited flag alone that kept it from
    // being charged above.
    EXPECT_EQ(MPPowerUpsToSpawnProviderBase::GetDataToRemove({"Bomb", "Normal"}).ConsumableItems[0]->name(),
              "MPPowerUp2");
}

TEST_F(PreLevelPowerUps, ARefusedChargeNeitherReachesTheScreenNorTheRefundAndIsLogged) {
    // Has to come before Make, which hands the inventory to the provider. The on-screen copy keeps
    // its 2 of each, so the two now disagree on purpose.
    player = PowerUpsInventory(0);
    Choose();
    spawnedFlag->Data = true;
    const auto provider = Make();
    platform::LogCapture log;
    FirstMove();
    EXPECT_EQ(Held(*player, "MPPowerUp1"), 0);
    EXPECT_EQ(Held(*shown, "MPPowerUp1"), 2);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(refund->refunded.empty());
    // One line per refused entry: the first refusal does not stop the second from being tried.
    EXPECT_EQ(log.countAny("MPPowerUpsToSpawnProviderBase (RemoveAndResetData) | Transaction failed."), 2);
}

// The gifts are taken when the provider is built and not at the first move: the amounts drop from
// 2 to 1 straight after Make. MPPowerUp2 is not on the chosen list, yet it is part of the gifts,
// so it is set to 0 to test the lower bound.
TEST_F(PreLevelPowerUps, OnTheTutorialLevelTheGiftsAreTakenOnceAndTheFirstMoveChargesNothing) {
    player->consumableData()->ConsumableItems[1]->SetAmount(0);
    Choose();
    spawnedFlag->Data = true;
    {
        const auto provider = Make(7);
        EXPECT_EQ(Held(*player, "MPPowerUp1"), 1);
        EXPECT_EQ(Held(*player, "MPPowerUp2"), 0) << "a gift the player no longer holds is not taken below 0";
        EXPECT_EQ(Held(*player, "MPPowerUp3"), 1);
        EXPECT_EQ(Held(*shown, "MPPowerUp1"), 2) << "the on-screen copy is left alone";
        EXPECT_TRUE(tutorials->HasShownGivenTutorial("RemovedGiftedPowerUps"));
        FirstMove();
        EXPECT_EQ(Held(*player, "MPPowerUp1"), 1);
        EXPECT_EQ(raised, 0);
    }
    // A new input gives the second scene a first move of its own. The tutorial record and the
    // chosen list carry over from the first scene, since neither is set up again.
    input = std::make_shared<GameInputManager>();
    const auto later = Make(7);
    FirstMove();
    EXPECT_EQ(Held(*player, "MPPowerUp1"), 0) << "a later scene on the level charges as any other";
    // This is the check that tells a charge from a second taking of the gifts: both would bring
    // the amount from 1 to 0, but after a second taking the charge would be refused and nothing
    // raised.
    EXPECT_EQ(raised, 2);
}

// Level 0 is turned into -1, the same value that stands for no tutorial level in Make.
TEST(PreLevelPowerUpTutorialLevel, ATutorialOnLevelZeroMeansNoTutorialLevel) {
    EXPECT_EQ(LevelPlayTutorialLevel(0), -1);
    EXPECT_EQ(LevelPlayTutorialLevel(4), 4);
}

// Reads the text, copies the record and writes the copy, so the copy constructor is covered too.
// The fields without a getter check here, such as the second power-up's price, are covered by the
// comparison of the whole record.
TEST(ConsumablePriceRecord, TheNineFieldsAreStoredUnderTheirOwnNames) {
    const std::string text =
        R"({"version":4,"_mpPowerUp1Price":100,"_mpPowerUp2Price":200,"_mpPowerUp3Price":300,)"
        R"("_gpBooster1Price":400,"_gpBooster2Price":500,"_gpBooster3Price":600,"_gpBooster4Price":700,)"
        R"("_energyRefillPrice":800})";
    ConsumablePrice price;
    ASSERT_TRUE(platform::fromJsonText(text, price));
    const ConsumablePrice copy(price);
    EXPECT_EQ(copy.Version(), 4);
    EXPECT_EQ(copy.MpPowerUp1Price(), 100);
    EXPECT_EQ(copy.MpPowerUp3Price(), 300);
    EXPECT_EQ(copy.GpBooster4Price(), 700);
    EXPECT_EQ(copy.EnergyRefillPrice(), 800);
    // Both sides are parsed first, so differences in spacing between the two texts do not matter.
    EXPECT_EQ(platform::Json::parse(platform::toJsonText(copy)), platform::Json::parse(text));
    EXPECT_EQ(ConsumablePriceInitializer::DefaultPath().PersistentFileName, "conp");
    EXPECT_EQ(ConsumablePriceInitializer::DefaultPath().RemoteConfigKey, "ConsumablePrice");
}

}  // namespace
}  // namespace velmora_test
