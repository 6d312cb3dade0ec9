/*
 * Checks the bookkeeping of running interactions, which are registered under a group with an
 * object or an id, then ended by a matching call or dropped by a watchdog when their time runs
 * out. Many tests call the watchdog's pass directly with a fixed step, while the last two start
 * its routine and drive it with a frame loop. Results are read from the manager's maps, its total
 * count and the captured log. An entry that leaves by any route has to leave the object map, the
 * timer map and the total together.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <set>

#include "gameplay/integration/InteractionManager.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

using namespace ombrix::gameplay::integration;

namespace {

// A quarter second is exact in binary, so the limits are crossed on a known pass.
constexpr float kStep = 0.25f;
// Four steps of 0.25 s make one second. This has to be changed together with the step, or the pass
// counts in the tests no longer mean seconds.
constexpr int kPassesPerSecond = 4;
constexpr const char* kGroup = "CollectGoal";

// The three objects are references into the scene, so the scene is declared first. The log capture
// comes last, which means it opens after the manager is built and closes before the manager is
// destroyed.
class Interactions : public ::testing::Test {
protected:
    // Runs the watchdog by hand, without a frame loop. Passes(8), for example, takes 8 × 0.25 = 2
    // s off the running limits.
    void Passes(int count) {
        for (int i = 0; i < count; ++i) manager.WatchDogPass(kStep);
    }

    platform::Scene scene{"Game"};
    platform::GameObject& first = scene.createGameObject("Flight A");
    platform::GameObject& second = scene.createGameObject("Flight B");
    platform::GameObject& third = scene.createGameObject("Flight C");
    InteractionManager manager;
    platform::LogCapture log;
};

}  // namespace

TEST_F(Interactions, ABypassableEntryDropsAtItsLimitAndNotAPassBefore) {
    struct Case {
        float waitTime;
        int seconds;
    };
    // A limit of -1 or 0 is replaced by ten seconds, while a positive one is used as given. For 2
    // s that is 8 passes: after 7 a quarter second is left and the entry still runs, and the
    // eighth brings it to zero and drops it.
    for (const Case& c : {Case{-1.0f, 10}, Case{0.0f, 10}, Case{2.0f, 2}}) {
        ASSERT_TRUE(manager.IncreaseInteractionCheck(kGroup, &first, true, c.waitTime));
        Passes(c.seconds * kPassesPerSecond - 1);
        EXPECT_TRUE(manager.IsAnyInteractionRunning(kGroup, &first)) << c.waitTime;
        EXPECT_EQ(log.countAny("has a timed out Interaction"), 0u);
        Passes(1);
        EXPECT_FALSE(manager.IsAnyInteractionRunning(kGroup)) << c.waitTime;
        EXPECT_EQ(manager.TotalInteractionCount, 0);
        EXPECT_TRUE(manager.InteractionsTimers[kGroup].empty());
        EXPECT_EQ(log.count(platform::LogLevel::Error, "CollectGoal has a timed out Interaction"), 1u);
        // The capture is shared by the three cases. Without clearing it, the next case would find
        // this case's line when it expects none before its limit.
        log.clear();
    }
}

TEST_F(Interactions, AnEntryThatMayNotBeBypassedIsNeverDroppedButLoggedEveryPass) {
    ASSERT_TRUE(manager.IncreaseInteractionCheck(kGroup, &first, false, 1.0f));
    Passes(100 * kPassesPerSecond);
    EXPECT_TRUE(manager.IsAnyInteractionRunning(kGroup, &first));
    EXPECT_EQ(manager.TotalInteractionCount, 1);
    // Timed out on the fourth pass and on each of the 396 after it.
    EXPECT_EQ(log.countAny("has a timed out Interaction"), 397u);
    // Timing out left the entry registered, so its owner can still end it in the ordinary way,
    // even 99 seconds after the limit passed.
    EXPECT_TRUE(manager.DecreaseInteractionCheck(kGroup, &first));
}

TEST_F(Interactions, ABombExplosionTimeOutRaisesTheExtraAlarm) {
    // The group name has a suffix after "BombExplosion", so the alarm has to recognise more than
    // the bare name. The id 7 is given explicitly here instead of being taken from the object.
    manager.IncreaseInteractionCheck("BombExplosion_Area", 7, &first, true, 1.0f);
    Passes(kPassesPerSecond);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "EXCEPTION! BombExplosion has a timed out interaction"), 1u);
}

TEST_F(Interactions, TheSameObjectTwiceInOneGroupCountsOnce) {
    EXPECT_TRUE(manager.IncreaseInteractionCheck(kGroup, &first));
    // The second registration is refused and leaves the count at one, so a caller has to look at
    // the result before it expects an ending of its own.
    EXPECT_FALSE(manager.IncreaseInteractionCheck(kGroup, &first));
    EXPECT_EQ(manager.TotalInteractionCount, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "InteractionsByObjects already contains ID"), 1u);
    // Another group is another count.
    EXPECT_TRUE(manager.IncreaseInteractionCheck("PowerUpSpawning", &first));
    EXPECT_EQ(manager.TotalInteractionCount, 2);
}

TEST_F(Interactions, EndingWithAnotherObjectOrAnUnknownGroupOrIdKeepsEverything) {
    // The three failing calls that follow each get one thing wrong: the object, then the group,
    // then the id. The count is checked after all of them and has to be unchanged.
    ASSERT_TRUE(manager.IncreaseInteractionCheck(kGroup, 5, &first));
    EXPECT_FALSE(manager.DecreaseInteractionCheck(kGroup, 5, &second));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "does not match called object : Flight B"), 1u);
    EXPECT_FALSE(manager.DecreaseInteractionCheck("Nowhere", 5, &first));
    EXPECT_EQ(log.countAny("InteractionManager does not have a group named : Nowhere"), 1u);
    EXPECT_FALSE(manager.DecreaseInteractionCheck(kGroup, 6, &first));
    EXPECT_EQ(log.countAny("InteractionsByObjects does not contains ID : 6"), 1u);
    EXPECT_EQ(manager.TotalInteractionCount, 1);
    // The lookup needs the id alone and gives back the group it was found in. After the proper
    // ending below, the same id is found nowhere.
    EXPECT_EQ(manager.CheckInteractionByID(5), (std::pair<bool, std::string>{true, kGroup}));
    EXPECT_TRUE(manager.DecreaseInteractionCheck(kGroup, 5, &first));
    EXPECT_EQ(manager.CheckInteractionByID(5), (std::pair<bool, std::string>{false, ""}));
}

TEST_F(Interactions, ClearingAGroupEmptiesItAndLeavesItInPlace) {
    manager.IncreaseInteractionCheck("PowerUpSpawning", &first);
    for (auto* object : {&first, &second, &third}) manager.IncreaseInteractionCheck(kGroup, object);
    ASSERT_EQ(manager.TotalInteractionCount, 4);
    manager.ClearInteractionChecks(kGroup);
    EXPECT_EQ(manager.TotalInteractionCount, 1);
    // Presence is asked before the subscripts below, because subscripting a standard map adds a
    // missing key and would hide that the group had been removed.
    EXPECT_EQ(manager.InteractionsByObjects.count(kGroup), 1u);
    EXPECT_TRUE(manager.InteractionsByObjects[kGroup].empty());
    EXPECT_TRUE(manager.InteractionsTimers[kGroup].empty());
    EXPECT_FALSE(manager.IsAnyInteractionRunning(kGroup));
    // One of the two groups is empty and the other still has an entry, so the list form answers
    // whether any listed group is busy, not whether all are.
    EXPECT_TRUE(manager.IsAnyInteractionRunning(std::vector<std::string>{kGroup, "PowerUpSpawning"}));
    int32_t id = 0;
    EXPECT_FALSE(manager.GetLongestWaitedInteraction(kGroup, id));
    // With nothing to find, the output is overwritten with -1. A caller cannot rely on its old
    // value being kept.
    EXPECT_EQ(id, -1);

    manager.ClearInteractionChecks("Nowhere");
    EXPECT_EQ(log.count(platform::LogLevel::Info, "InteractionManager does not have a group named : Nowhere"), 1u);
}

// An object made where a destroyed one stood is another object: the flight it starts is its
// own, not the lost one's, which its time limit still drops.
TEST_F(Interactions, AnObjectMadeAtADestroyedOnesAddressHasInteractionsOfItsOwn) {
    // Building both objects in the same aligned buffer guarantees the equal address that an
    // ordinary allocation would give only by chance.
    alignas(platform::Object) std::byte storage[sizeof(platform::Object)];
    auto* lost = new (storage) platform::Object();
    ASSERT_TRUE(manager.IncreaseInteractionCheck(kGroup, lost));
    // The object is destroyed without its interaction being ended, so its entry stays behind in
    // the manager.
    lost->~Object();
    auto* next = new (storage) platform::Object();
    ASSERT_EQ(static_cast<void*>(next), static_cast<void*>(storage));
    EXPECT_TRUE(manager.IncreaseInteractionCheck(kGroup, next));
    EXPECT_TRUE(manager.IsAnyInteractionRunning(kGroup, next));
    EXPECT_TRUE(manager.DecreaseInteractionCheck(kGroup, next));
    EXPECT_EQ(log.countAny("Not Increasing"), 0u);
    EXPECT_EQ(log.countAny("Not decreasing"), 0u);
    EXPECT_EQ(manager.TotalInteractionCount, 1) << "only the lost flight is left";
    // Ten seconds is the limit used when none is given. The abandoned entry has to be dropped at
    // that point although its object no longer exists.
    Passes(10 * kPassesPerSecond);
    EXPECT_EQ(manager.TotalInteractionCount, 0);
    EXPECT_TRUE(manager.InteractionsByObjects[kGroup].empty());
    // The buffer is plain bytes and does not run the destructor of what was built in it, so that
    // has to be done by hand.
    next->~Object();
}

// A thousand flights from objects made one after the other in the same place: each is
// registered and ended under an id no other object had, and nothing is left behind.
TEST_F(Interactions, ObjectsMadeOneAfterTheOtherNeverShareAnId) {
    constexpr int cycles = 1000;
    alignas(platform::Object) std::byte storage[sizeof(platform::Object)];
    std::set<int32_t> ids;
    for (int i = 0; i < cycles; ++i) {
        auto* flight = new (storage) platform::Object();
        // The id is asked for before the registration. A set keeps equal ids once, so its final
        // size equals the number of cycles only if no id was given out twice.
        ids.insert(manager.IdOf(flight));
        ASSERT_TRUE(manager.IncreaseInteractionCheck(kGroup, flight)) << i;
        ASSERT_TRUE(manager.DecreaseInteractionCheck(kGroup, flight)) << i;
        flight->~Object();
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(cycles));
    EXPECT_EQ(manager.TotalInteractionCount, 0);
    EXPECT_TRUE(manager.InteractionsByObjects[kGroup].empty());
    EXPECT_TRUE(manager.InteractionsTimers[kGroup].empty());
}

TEST_F(Interactions, TheLongestWaitedIsTheOneWithTheLeastTimeLeft) {
    manager.IncreaseInteractionCheck(kGroup, 1, &first, true, 5.0f);
    manager.IncreaseInteractionCheck(kGroup, 2, &second, true, 3.0f);
    // Ids 2 and 3 have the same time left, so this also fixes the tie: the one that was registered
    // earlier and has the smaller id is returned.
    manager.IncreaseInteractionCheck(kGroup, 3, &third, true, 3.0f);
    int32_t id = 0;
    EXPECT_TRUE(manager.GetLongestWaitedInteraction(kGroup, id));
    EXPECT_EQ(id, 2);
}

TEST_F(Interactions, TheWatchdogRoutineTakesEachFramesTimeOffTheLimits) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    manager.StartWatchDog();
    ASSERT_TRUE(manager.WatchDogCor);
    manager.IncreaseInteractionCheck(kGroup, &first, true, 2.0f);
    // Seven frames take 1.75 s off the 2 s limit, so the entry still runs. The eighth frame uses
    // up the rest.
    for (int frame = 0; frame < 2 * kPassesPerSecond - 1; ++frame) loop.step(kStep);
    EXPECT_TRUE(manager.IsAnyInteractionRunning(kGroup));
    loop.step(kStep);
    EXPECT_FALSE(manager.IsAnyInteractionRunning(kGroup));
    manager.StopWatchDog();
    EXPECT_FALSE(manager.WatchDogCor);
}

// While no limit runs the watchdog rests; a registration after a long rest counts from its own
// frame, and one after a time-out is counted again.
TEST_F(Interactions, TheWatchdogRestsBetweenLimitsAndCountsEachFromItsRegistration) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    manager.StartWatchDog();
    // Twenty frames are 5 s without a single entry. If that idle time were charged to the next
    // registration, its 1 s limit would be gone at once.
    for (int frame = 0; frame < 20; ++frame) loop.step(kStep);
    // The first object registers after the long rest, and the second after a time-out and five
    // more idle frames. Both have to last three frames and fall on the fourth.
    for (const auto* object : {&first, &second}) {
        manager.IncreaseInteractionCheck(kGroup, object, true, 1.0f);
        for (int frame = 0; frame < kPassesPerSecond - 1; ++frame) loop.step(kStep);
        EXPECT_TRUE(manager.IsAnyInteractionRunning(kGroup, object));
        loop.step(kStep);
        EXPECT_FALSE(manager.IsAnyInteractionRunning(kGroup, object));
        for (int frame = 0; frame < 5; ++frame) loop.step(kStep);
    }
    EXPECT_EQ(log.count(platform::LogLevel::Error, "has a timed out Interaction"), 2u);
    manager.StopWatchDog();
}

}  // namespace velmora_test
