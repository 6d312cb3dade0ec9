// The meta reward steps of the map's lists: the reward of the loaded room's latest item paid into
// the persistent inventory, its flight moving only the interface's copy, what each reports with
// and without a reward, and the installer's two eager bindings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "decoration/rewards/MetaRewardSteps.h"
#include "decoration/rewards/MetaRewardSystemInstaller.h"
#include "economy/flights/InOutController.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "platform/di/DiContainer.h"
#include "platform/task/FrameTasks.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

namespace integration = ombrix::gameplay::integration;
using ombrix::data::ConsumableData;

// Notes the flight it is asked for; the test ends it.
class MetaStepsTestFlight final : public ombrix::economy::flights::InOutController {
public:
    // Copies every argument into a field and returns without ending the flight. The end callback
    // arrives by reference and is copied, so a test can call it after this method has returned.
    void StartInoutSequence(const ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references,
                            const std::string& source, int layerOrder) override {
        flown = data.ToString();
        start = startPosition;
        given = std::move(references);
        this->source = source;
        layer = layerOrder;
        // Read at the moment of the start, because the fixture leaves the flag true and the step
        // has to clear it before it starts the flight.
        buttonsUsedAtStart = UsingButtonActivator;
        end = onEnded;
        ++flights;
    }
    std::string flown;
    // The starting values differ from what the tests expect (a zero position, layer -1, buttons
    // off), so a field that was never written can't pass for a correct one.
    platform::Vector3 start{1, 1, 1};
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> given;
    std::string source;
    int layer = 0;
    bool buttonsUsedAtStart = true;
    int flights = 0;
    EndAction end;
};

// Each test gets a fresh player, reward record and flight. The members below are built before the
// constructor's body runs and in the order they are declared, so the player and the record must
// stay above the controller that takes them.
class MetaRewardStepsTest : public ::testing::Test, public RoomSequenceBed {
protected:
    MetaRewardStepsTest() {
        AddItems(*player->consumableData(), {{"VirtualCurrency", 100}});
        // A key is the room's index, a dot and the number of items placed. Room 2 with 3 placed
        // therefore finds "2.3" and its 40 coins, and 4 placed finds "2.4".
        record->RewardDict = {{"2.3", SharedInventory({{"VirtualCurrency", 40}})},
                              {"2.4", SharedInventory({{"MetaCurrency", 5}})}};
        room.index = 2;
        room.placed = 3;
        give.Construct(controller, loader);
        // Switched on so that the first test can see the claim step switch it off.
        flight->UsingButtonActivator = true;
        claim.conceptChestInOutController = flight;
        claim.Construct(controller, references, loader);
    }
    // Dereferences the currency's entry, so it relies on the 100 coins the constructor puts in the
    // inventory.
    int64_t Coins() const { return (*player->consumableData())["VirtualCurrency"]->amount(); }

    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<integration::MetaRewardData> record = std::make_shared<integration::MetaRewardData>();
    std::shared_ptr<integration::MetaRewardController> controller =
        std::make_shared<integration::MetaRewardController>(player, record);
    std::shared_ptr<MetaStepsTestFlight> flight = std::make_shared<MetaStepsTestFlight>();
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references =
        std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
    ombrix::decoration::GiveMetaReward& give = Make<ombrix::decoration::GiveMetaReward>("Give");
    ombrix::decoration::MetaRewardChestClaim& claim = Make<ombrix::decoration::MetaRewardChestClaim>("Claim");
};

TEST_F(MetaRewardStepsTest, TheThirdItemOfRoomTwoPaysItsRewardThenFliesIt) {
    RunStep(give);
    EXPECT_TRUE(Completed());
    // The starting 100 plus the 40 under "2.3".
    EXPECT_EQ(Coins(), 140);

    RunStep(claim);
    EXPECT_TRUE(Pending()) << "the flight step waits for the flight";
    ASSERT_EQ(flight->flights, 1);
    // The record is indexed by position here, not by key: entry 0 is the "2.3" reward.
    EXPECT_EQ(flight->flown, record->RewardDict[0].second->ToString());
    EXPECT_EQ(flight->source, "meta_reward");
    EXPECT_EQ(flight->layer, -1);
    EXPECT_EQ(flight->start.x, 0.0f);
    EXPECT_EQ(flight->start.y, 0.0f);
    EXPECT_EQ(flight->start.z, 0.0f);
    EXPECT_FALSE(flight->buttonsUsedAtStart);
    EXPECT_EQ(flight->given, references);
    // Checked again after the claim has started: a claim that paid as well would show 180.
    EXPECT_EQ(Coins(), 140) << "the flight leaves the persistent inventory alone";
    // Nothing else ends the flight, so the step would stay pending without this call.
    flight->end();
    EXPECT_TRUE(Completed());
}

TEST_F(MetaRewardStepsTest, WithoutARewardTheGrantIsDoneAndTheFlightHasNothingToDo) {
    // Room 2 with 2 placed looks for "2.2", which the record lacks. The grant then completes with
    // the coins untouched, while the claim reports no action and starts no flight.
    room.placed = 2;
    RunStep(give);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Coins(), 100);
    RunStep(claim);
    EXPECT_TRUE(NoAction());
    EXPECT_EQ(flight->flights, 0);
}

TEST_F(MetaRewardStepsTest, ARefusedGrantIsNoAction) {
    // The inventory holds no stars: the transaction refuses the reward under "2.4".
    room.placed = 4;
    // The reward is 5 of "MetaCurrency" and the player was given only "VirtualCurrency". Unlike a
    // missing reward, which completes, a refused one reports no action and logs its failure once.
    RunStep(give);
    EXPECT_TRUE(NoAction());
    EXPECT_EQ(log.countAny("MetaRewardController (GiveReward) | Transaction failed."), 1u);
}

TEST(MetaRewardSystemInstallerTest, BindsTheTableLoaderAndTheServiceEagerAndStartsTheLoad) {
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::FrameTasks tasks(loop);
    auto remote = std::make_shared<FakeRemoteConfig>();
    platform::DiContainer container;
    container.bindInstance(std::make_shared<ombrix::data::PlayerData>());
    // An empty owner with a plain address makes a shared pointer that doesn't own its target. The
    // tasks live on the stack, so the container is declared after them and is destroyed first.
    container.bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &tasks));
    // Bound under the interface, while the test keeps the concrete pointer to count its listeners.
    container.bindInstance<ombrix::config::IRemoteConfig>(remote);
    ombrix::decoration::MetaRewardSystemInstaller().InstallBindings(container);
    container.start();
    // Counted before anything is resolved by hand, so the listener can only come from the eager
    // binding.
    EXPECT_EQ(remote->listeners(), 1u) << "the load was started when the container started";
    const auto initializer = container.tryResolve<integration::MetaRewardInitializer>();
    ASSERT_NE(initializer, nullptr);
    EXPECT_EQ(initializer->pathData().PersistentFileName, "mr");
    EXPECT_EQ(initializer->pathData().RemoteConfigKey, "MetaReward");
    EXPECT_EQ(initializer->pathData().ResourcesFilePath, "MetaReward");
    // Both resolves must give the same object: the controller is shared, not made anew for each
    // request.
    EXPECT_EQ(container.tryResolve<integration::MetaRewardController>(),
              container.tryResolve<integration::MetaRewardController>());
}

}  // namespace
}  // namespace velmora_test
