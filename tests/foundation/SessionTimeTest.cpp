// Play time in the level scene on an injected real-time clock: pauses in the background taken
// out, visits added up, other scenes stopping the count, and the two variants' scene names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/common/AdSystemShowPerTimeSubClass.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/common/ScriptsGamePlaySessionTimeSpentCounter.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using ombrix::utilities::scripts::GamePlaySessionTimeSpentCounter;
namespace common = ombrix::utilities::common;

// Tests drive the counter from outside: they call the two events with a scene name and move the
// fake clock by hand, so the expected seconds are exact and no real time passes.
class SessionTimeTest : public ::testing::Test {
protected:
    SessionTimeTest() : holder(scene.createGameObject("ProjectInstaller")), counter(&holder, loaded, unloaded, &clock) {
        // Pause callbacks reach started behaviours only.
        scene.attach(loop);
        // The step of zero length lets the behaviours start and takes no time itself; the counter
        // reads the separate fake clock.
        loop.step(0.0f);
    }

    // The application goes to the background for `seconds` and comes back.
    void pause(double seconds) {
        scene.applicationPause(true);
        // The clock has to move between the two pause calls, so that the time spent away lies
        // between the pause and the focus that measures it.
        clock.advanceSeconds(seconds);
        scene.applicationPause(false);
        // The focus callback is called directly, after the scene has reported the return. It is
        // where the length of the pause is worked out.
        counter.subClass()->OnApplicationFocus(true);
    }

    // The order of these members matters. They are built from top to bottom, and the counter takes
    // the clock, both events and an object made by the scene, so it comes last and is destroyed
    // first.
    platform::FakeClock clock{0};
    common::GamePlaySessionTimeSpentCounter::SceneEvent loaded;
    common::GamePlaySessionTimeSpentCounter::SceneEvent unloaded;
    platform::FrameLoop loop;
    platform::Scene scene{"Main"};
    platform::GameObject& holder;
    GamePlaySessionTimeSpentCounter counter;
};

TEST_F(SessionTimeTest, NothingIsCountedBeforeAnyLevelScene) {
    clock.advanceSeconds(50);
    loaded("Map");
    clock.advanceSeconds(50);
    EXPECT_EQ(counter.TimeSpentInLevel(), 0.0f);
    EXPECT_EQ(counter.TimeSpentInLevelSession(), 0.0f);
}

TEST_F(SessionTimeTest, BackgroundPauseIsTakenOut) {
    clock.advanceSeconds(5);
    loaded("Game");
    clock.advanceSeconds(40);
    // Reading the session total also brings the counted total up to date. The 40 s counted here
    // are what the 30 s pause can later be taken from; a pause longer than the counted total stays
    // in it.
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevelSession(), 40.0f);
    pause(30);
    clock.advanceSeconds(30);  // 100 s since the load, 30 of them paused
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevel(), 70.0f);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevelSession(), 70.0f);
    clock.advanceSeconds(2);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevel(), 72.0f);
}

// Each read before a pause counts the time so far. The total goes 60, then 30 after the first
// pause, 70 at the next read, 50 after the second pause and 80 at the end.
TEST_F(SessionTimeTest, SeveralPausesInOneVisit) {
    loaded("Game");
    clock.advanceSeconds(60);
    (void)counter.TimeSpentInLevelSession();
    pause(30);
    clock.advanceSeconds(10);
    (void)counter.TimeSpentInLevelSession();
    pause(20);
    clock.advanceSeconds(10);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevel(), 80.0f);  // 130 s minus 50 s of pauses
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevelSession(), 80.0f);
}

TEST_F(SessionTimeTest, PauseLongerThanTheCountedTotalStaysInTheTotal) {
    loaded("Game");
    clock.advanceSeconds(10);
    (void)counter.TimeSpentInLevelSession();  // 10 s counted
    // This play time is not read, so the counted total is still 10 s when the pause of 60 s ends.
    // That is too little to subtract from, and the session total keeps all 130 s.
    clock.advanceSeconds(60);
    pause(60);
    // The level time (130 s at the focus) was long enough to take the pause out; the total was not.
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevel(), 70.0f);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevelSession(), 130.0f);
}

TEST_F(SessionTimeTest, VisitsAddUpAndOtherScenesStopTheCount) {
    loaded("Game");
    clock.advanceSeconds(20);
    // The 20 s have not been read before the level is left, so leaving it must add them to the
    // total by itself. The later visit then adds its 5 s, while the level time starts again from
    // 0.
    unloaded("Game");
    loaded("Map");
    EXPECT_EQ(counter.TimeSpentInLevel(), 0.0f);
    clock.advanceSeconds(100);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevelSession(), 20.0f);
    loaded("Game");
    clock.advanceSeconds(5);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevelSession(), 25.0f);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevel(), 5.0f);
    // A scene loaded on top becomes the current one: nothing grows until the level loads again.
    loaded("LevelCommon");
    clock.advanceSeconds(10);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevelSession(), 25.0f);
}

TEST_F(SessionTimeTest, PausesOutsideTheLevelSceneChangeNothing) {
    platform::LogCapture log;
    loaded("Map");
    pause(30);
    EXPECT_EQ(log.countAny("On App"), 0u);
    // No start time is stored outside the level scene, so a pause begun on the map cannot be
    // subtracted from a later visit.
    EXPECT_EQ(counter.subClass()->gamePauseStartTime(), 0.0f);
}

TEST_F(SessionTimeTest, PauseAndFocusAreLogged) {
    platform::LogCapture log;
    loaded("Game");
    clock.advanceSeconds(40);
    (void)counter.TimeSpentInLevelSession();
    pause(30);
    // The pause starts at 40 on the clock and the focus comes at 70, which gives the 30 s of
    // pause. The level was loaded at 0, and that is the load time logged at the focus.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "On App Pause GamePauseStartTime 40"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "On App Focus Time spent in pause 30"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "On App Focus realtimeSinceStartup 70"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "On App Focus _levelLoadTime 0"), 1u);
}

TEST_F(SessionTimeTest, SetTimeSpentLevelKeepsTheLastCountedMark) {
    loaded("Game");
    clock.advanceSeconds(10);
    (void)counter.TimeSpentInLevelSession();
    clock.advanceSeconds(5);
    // The call replaces the total but not the moment up to which time was counted. That moment is
    // 10 and the clock stands at 15, so the next read gives 100 + 5.
    counter.SetTimeSpentLevel(100);
    EXPECT_FLOAT_EQ(counter.TimeSpentInLevelSession(), 105.0f);
}

TEST_F(SessionTimeTest, DisposedCounterHearsNoScenes) {
    // Disposing detaches the counter from the scene events, so the level loaded afterwards is
    // never noticed and nothing is counted.
    counter.Dispose();
    loaded("Game");
    clock.advanceSeconds(10);
    EXPECT_EQ(counter.TimeSpentInLevelSession(), 0.0f);
}

// The scene name is shared by all counters of this variant. Building the second one with "Match"
// also changes what the first listens for, so "Level" no longer starts the first, and both count
// once "Match" loads.
TEST(SessionTimeVariantsTest, CommonVariantUsesTheNameGivenLast) {
    platform::FakeClock clock{0};
    common::GamePlaySessionTimeSpentCounter::SceneEvent loaded, unloaded;
    common::GamePlaySessionTimeSpentCounter first(nullptr, "Level", loaded, unloaded, &clock);
    common::GamePlaySessionTimeSpentCounter second(nullptr, "Match", loaded, unloaded, &clock);
    loaded("Level");
    clock.advanceSeconds(10);
    EXPECT_EQ(first.TimeSpentInLevel(), 0.0f);
    loaded("Match");
    clock.advanceSeconds(10);
    EXPECT_FLOAT_EQ(first.TimeSpentInLevel(), 10.0f);
    EXPECT_FLOAT_EQ(second.TimeSpentInLevel(), 10.0f);
}

}  // namespace
