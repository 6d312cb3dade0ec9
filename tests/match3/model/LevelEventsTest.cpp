/*
 * Checks the event hub: raising, adding, replacing and disconnecting handlers, and how long a
 * handler and its captures live. Each test builds its own LevelEvents, keeps the returned
 * connections as locals because a handler lives only as long as its connection, raises the event
 * and compares the recorded calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match3/model/level/LevelEvents.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

TEST(LevelEvents, RaisingEveryEventOfANewHubDoesNothing) {
    LevelEvents events;
    events.onSomeContentDestroyed();
    events.OnDynamicObjectAdded("Chip");
    events.OnDiscoHit(3);
    events.onLevelFailed();
    events.onAllGoalsAreReached();
    EXPECT_EQ(events.onLevelFailed.size(), 0u);
}

TEST(LevelEvents, HandlersRunInTheOrderTheyWereAdded) {
    LevelEvents events;
    std::vector<std::string> calls;
    auto a = events.OnDynamicObjectAdded.Add([&](const std::string& id) { calls.push_back("a:" + id); });
    auto b = events.OnDynamicObjectAdded.Add([&](const std::string& id) { calls.push_back("b:" + id); });
    events.OnDynamicObjectAdded("Box");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Box", "b:Box"}));
}

TEST(LevelEvents, ARemovedOrDeadListenerIsNotCalled) {
    LevelEvents events;
    int calls = 0;
    auto kept = events.onMoveSuccess.Add([&] { ++calls; });
    {
        // The connection dies with this block and takes its handler along. The step of 100 would
        // tell a call to this handler from one to the other.
        auto dying = events.onMoveSuccess.Add([&] { calls += 100; });
    }
    kept.disconnect();
    events.onMoveSuccess();
    EXPECT_EQ(calls, 0);
}

TEST(LevelEvents, SettingAnEventDropsEveryHandlerAddedBefore) {
    LevelEvents events;
    std::vector<std::string> calls;
    auto early = events.onLevelFailed.Add([&] { calls.push_back("early"); });
    auto showing = events.onLevelFailed.Set([&] { calls.push_back("showing"); });
    events.onLevelFailed();
    EXPECT_EQ(calls, (std::vector<std::string>{"showing"}));
    // Set disconnects the earlier owner too, so its connection reports the loss instead of looking
    // alive.
    EXPECT_FALSE(early.connected());
    auto later = events.onLevelFailed.Add([&] { calls.push_back("later"); });
    events.onLevelFailed();
    // The first entry is from the raise before; the second raise adds showing and later, so a
    // handler added after Set joins it.
    EXPECT_EQ(calls, (std::vector<std::string>{"showing", "showing", "later"}));
}

TEST(LevelEvents, ATakenListKeepsTheHandlersOfItsTime) {
    LevelEvents events;
    std::vector<std::string> calls;
    auto first = events.onMatch.Add([&] { calls.push_back("first"); });
    // A snapshot: second is added afterwards and so is missing from it.
    const auto taken = events.onMatch.Current();
    auto second = events.onMatch.Add([&] { calls.push_back("second"); });
    taken();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // A listener that left since is skipped: the taken list never calls a dead owner.
    first.disconnect();
    taken();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(LevelEvents, AHandlerAddedDuringARaiseIsFirstCalledByTheNext) {
    LevelEvents events;
    int inner = 0;
    platform::Connection added;
    auto outer = events.onFieldGetStable.Add([&] {
        // The check adds the inner handler once. Without it the second raise would replace the
        // connection, and with it the handler whose calls are counted.
        if (!added.connected()) added = events.onFieldGetStable.Add([&] { ++inner; });
    });
    events.onFieldGetStable();
    EXPECT_EQ(inner, 0);
    events.onFieldGetStable();
    EXPECT_EQ(inner, 1);
}

TEST(LevelEvents, ARaiseLetsGoOfWhatADisconnectedHandlerCaptured) {
    LevelEvents events;
    auto chip = std::make_shared<int>(7);
    const std::weak_ptr<int> watched = chip;
    auto kept = events.onMatch.Add([] {});
    auto leaving = events.onMatch.Add([chip] { (void)*chip; });
    // Held in an optional so the snapshot can be destroyed midway through the test.
    std::optional<LevelEvent<>::Handlers> taken = events.onMatch.Current();
    // From here the captured copy is the only owner of the value, so watched tells whether any
    // list still holds the handler.
    chip.reset();
    leaving.disconnect();
    // Raised after the disconnect, because the raise is what must drop the dead handler from the
    // event's own list.
    events.onMatch();
    // The list taken earlier still holds the handler; the event itself no longer does.
    EXPECT_FALSE(watched.expired());
    taken.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(events.onMatch.size(), 1u);
}

}  // namespace velmora_test
