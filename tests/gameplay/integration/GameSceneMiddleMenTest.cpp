/*
 * Checks the small bridges that connect the match-3 code with the player's inventory, the signal
 * bus, the haptics device and the debugger. The tests share one pattern: build a bridge on real or
 * recording ends, trigger one side, and look at the other. Several sources are static events that
 * outlive a scene, so the tests of those bridges also raise the event after Dispose and expect no
 * effect. The booster bridge differs in that it answers its caller, and the debugger bridge in
 * that it passes its value on once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/InteractionManager.h"
#include "gameplay/integration/middlemen/GameSceneMiddleMen.h"
#include "match3/pieces/boosters/ShuffleBooster.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Haptics.h"
#include "tests/support/Inventory.h"

namespace velmora_test {

namespace integration = ombrix::gameplay::integration;
namespace m3 = ombrix::gameplay::match3;

namespace {

// Returns -1 when the inventory has no such item, so that a missing entry is not mistaken for an
// amount of 0.
int64_t MiddleMenBoosters(const ombrix::data::PlayerData& player) {
    const auto item = (*player.consumableData())["GPBooster3"];
    return item ? item->amount() : -1;
}

// The override does nothing because the test raises OnHapticPlayed itself; the class exists to
// make the controller concrete.
class MiddleMenHaptics final : public m3::GameplayHapticController {
public:
    void StartConstant(const std::string&, m3::GameplayHapticSource) override {}
};

}  // namespace

// The persistent inventory decides, and the UI copy follows only a committed removal; the port
// answers whether a unit was taken, so a use with none left is aborted by the booster.
TEST(GPBoosterDecrementMiddleMan, TakesAUsedBoosterFromBothCopiesOrNeither) {
    // Three outcomes: with 2 units one is taken and both copies drop to 1; with 0 the answer is
    // false and nothing is logged, as running out is normal; "Rocket" is not a known consumable,
    // so it is refused with an error and the stored boosters stay at 2.
    struct Case {
        const char* booster;
        int64_t before;
        bool taken;
        int64_t after;
        bool logged;
    };
    for (const Case& c : {Case{"GPBooster3", 2, true, 1, false}, Case{"GPBooster3", 0, false, 0, false},
                          Case{"Rocket", 2, false, 2, true}}) {
        SCOPED_TRACE(std::string(c.booster) + " with " + std::to_string(c.before));
        platform::LogCapture log;
        const auto player = PlayerWithItems({{"GPBooster3", c.before, -1}});
        const auto shown = PlayerWithItems({{"GPBooster3", c.before, -1}});
        integration::GPBoosterDecrementMiddleMan bridge;
        bridge.Constructor(player, shown);
        // The call goes through the port's interface, the way a booster would use it.
        m3::IBoosterStock& port = bridge;
        EXPECT_EQ(port.TryTake(c.booster), c.taken);
        EXPECT_EQ(MiddleMenBoosters(*player), c.after);
        EXPECT_EQ(MiddleMenBoosters(*shown), c.after);
        EXPECT_EQ(log.count(platform::LogLevel::Error, std::string("GPBoosterDecrementMiddleMan ConvertBoosterTypeStr "
                                                                   "boosterStr: ") +
                                                           c.booster + " not found in ConsumableNames"),
                  c.logged ? 1u : 0u);
    }
}

TEST(GPBoosterDecrementMiddleMan, AUnitGivenBackReturnsToBothAndADisposedBridgeTakesNothing) {
    const auto player = PlayerWithItems({{"GPBooster3", 1, -1}});
    const auto shown = PlayerWithItems({{"GPBooster3", 1, -1}});
    integration::GPBoosterDecrementMiddleMan bridge;
    bridge.Constructor(player, shown);
    // Taking the single unit leaves 0, so the 1 checked afterwards can come only from the unit
    // given back.
    ASSERT_TRUE(bridge.TryTake("GPBooster3"));
    bridge.GiveBack("GPBooster3");
    EXPECT_EQ(MiddleMenBoosters(*player), 1);
    EXPECT_EQ(MiddleMenBoosters(*shown), 1);

    bridge.Dispose();
    // One unit is in stock again at this point, so the refusal comes from the disposal and not
    // from an empty inventory.
    EXPECT_FALSE(bridge.TryTake("GPBooster3"));
    EXPECT_EQ(MiddleMenBoosters(*player), 1);
}

// A goal item's flight is a running interaction until it lands; a disposed bridge (an ended
// scene) hears no flight of the next scene.
TEST(InteractionManagerAndCollectGoalMiddleMan, AFlightRunsUntilItLandsAndEndsWithTheScene) {
    platform::Scene scene{"Game"};
    auto& body = scene.createGameObject("Goal item").addComponent<m3::SpaceObject>();
    const auto interactions = std::make_shared<integration::InteractionManager>();
    integration::InteractionManagerAndCollectGoalMiddleMan bridge(interactions);
    // The fly events are static, so the bridge hears them without knowing the goal that raises
    // them. Start and end carry the same name and object.
    m3::CollectionGoal::OnStartFly.raise("CollectGoal", &body);
    EXPECT_TRUE(interactions->IsAnyInteractionRunning());
    m3::CollectionGoal::OnEndFly.raise("CollectGoal", &body);
    EXPECT_FALSE(interactions->IsAnyInteractionRunning());

    // The earlier flight has ended, so a running interaction after this could come only from a
    // bridge that still listens.
    bridge.Dispose();
    m3::CollectionGoal::OnStartFly.raise("CollectGoal", &body);
    EXPECT_FALSE(interactions->IsAnyInteractionRunning());
}

TEST(ShuffleBoosterAndClearFocusMiddleMan, TheShufflesClearFocusReachesTheBusUntilDisposed) {
    const auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::signals::IFocusOnTutorialBalls::ClearFocus>();
    int cleared = 0;
    auto heard = bus->Subscribe<ombrix::signals::IFocusOnTutorialBalls::ClearFocus>([&] { ++cleared; });
    integration::ShuffleBoosterAndClearFocusMiddleMan bridge(bus);
    // The booster's event is static and knows nothing of the bus; the count of 1 shows that one
    // raise becomes exactly one signal.
    m3::ShuffleBooster::OnClearFocus.raise();
    EXPECT_EQ(cleared, 1);
    bridge.Dispose();
    m3::ShuffleBooster::OnClearFocus.raise();
    EXPECT_EQ(cleared, 1);
}

TEST(GameplayHapticMediator, PlaysWhatTheControllerChoseOnTheDeviceUntilDisposed) {
    const auto device = std::make_shared<platform::RecordingHaptics>();
    const auto controller = std::make_shared<MiddleMenHaptics>();
    integration::GameplayHapticMediator mediator(device);
    mediator.Construct(controller);
    // The three values differ from each other, so swapped fields on the way to the device would
    // fail the comparison.
    controller->OnHapticPlayed.raise(platform::HapticConstant{0.5f, 0.25f, 0.1f});
    ASSERT_EQ(device->played().size(), 1u);
    EXPECT_EQ(device->played().front(), (platform::HapticConstant{0.5f, 0.25f, 0.1f}));
    mediator.Dispose();
    controller->OnHapticPlayed.raise(platform::HapticConstant{0.5f, 0.25f, 0.1f});
    EXPECT_EQ(device->played().size(), 1u);

    // Without a controller it subscribes to nothing and disposes cleanly.
    integration::GameplayHapticMediator idle(device);
    idle.Construct(nullptr);
    idle.Dispose();
}

TEST(ObjectPoolingDebuggerCoreDataModelMiddleMan, TellsTheDebuggerOnceWhetherThePlayerIsATestUser) {
    const auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetIsTestUser(true);
    const auto debugger = std::make_shared<integration::ObjectPoolingDebugger>();
    integration::ObjectPoolingDebuggerCoreDataModelMiddleMan bridge;
    bridge.Construct(core, debugger);
    EXPECT_TRUE(debugger->IsTestUser);
    // The flag is copied during Construct and not followed: the debugger still holds true after
    // the model has changed to false.
    core->SetIsTestUser(false);
    EXPECT_TRUE(debugger->IsTestUser);
}

}  // namespace velmora_test
