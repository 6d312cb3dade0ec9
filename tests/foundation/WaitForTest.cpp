// Shared waits: which durations are cached (the float grids), none for no wait, random whole
// seconds, and one cached wait serving several routines at once.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "foundation/common/BehaviourRoutines.h"
#include "foundation/common/WaitFor.h"
#include "platform/base/Random.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using ombrix::utilities::common::BehaviourRoutines;
using ombrix::utilities::common::WaitFor;

class WaitForTest : public ::testing::Test {
protected:
    // The cache is static and shared by the whole test program. It is cleared before each test so
    // that sizes and counts start from nothing, and again afterwards so that no entry reaches
    // another test.
    WaitForTest() { WaitFor::ClearCache(); }
    ~WaitForTest() override { WaitFor::ClearCache(); }
};

TEST_F(WaitForTest, NoWaitForZeroOrLess) {
    EXPECT_EQ(WaitFor::Seconds(0.0f), nullptr);
    EXPECT_EQ(WaitFor::Seconds(-1.0f), nullptr);
    // A NaN fails every ordered comparison, so a plain test for zero or less would let it through.
    // It has to give no wait as well.
    EXPECT_EQ(WaitFor::Seconds(std::numeric_limits<float>::quiet_NaN()), nullptr);
    EXPECT_TRUE(WaitFor::WaitCache().empty());
    // There is no lower threshold: even the tiniest positive duration gives a wait.
    EXPECT_NE(WaitFor::Seconds(1e-30f), nullptr);
}

TEST_F(WaitForTest, GridDurationsAreSharedOthersAreFresh) {
    EXPECT_EQ(WaitFor::Seconds(0.5f), WaitFor::Seconds(0.5f));
    const size_t cached = WaitFor::WaitCache().size();
    // Both pointers are alive while they are compared, so a difference means two separate objects
    // and not a reused address.
    EXPECT_NE(WaitFor::Seconds(0.333f), WaitFor::Seconds(0.333f));
    EXPECT_EQ(WaitFor::WaitCache().size(), cached);
    EXPECT_FLOAT_EQ(WaitFor::Seconds(0.333f)->seconds(), 0.333f);
}

// In float arithmetic 0.7 and 1.3 leave a remainder just below 0.1 and count as multiples of it,
// 2.05 is a multiple of 0.01, while 0.3 leaves a tiny positive remainder and is no multiple.
TEST_F(WaitForTest, CacheFollowsTheFloatGrids) {
    struct Case {
        float seconds;
        bool cached;
    } cases[] = {{0.125f, true}, {0.375f, true}, {0.7f, true},    {1.3f, true},
                 {2.05f, true},  {0.3f, false},  {0.333f, false}, {0.005f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Clearing for each case makes the count below depend on this one call alone.
        WaitFor::ClearCache();
        (void)WaitFor::Seconds(c.seconds);
        // The lookup uses the very float that was passed in, so the key must be the requested
        // duration and not a rounded one.
        EXPECT_EQ(WaitFor::WaitCache().count(c.seconds), c.cached ? 1u : 0u);
    }
    EXPECT_TRUE(WaitFor::IsMultipleOf(0.7f, 0.1f));
    EXPECT_FALSE(WaitFor::IsMultipleOf(0.3f, 0.1f));
    WaitFor::ClearCache();
    EXPECT_TRUE(WaitFor::WaitCache().empty());
}

TEST_F(WaitForTest, RandomWholeSecondsLeaveOutTheUpperBound) {
    // The fixed seed makes the draws repeatable, and 200 of them are plenty for all three possible
    // values to turn up.
    platform::Random::InitState(7);
    std::set<float> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(WaitFor::Seconds(2, 5)->seconds());
    EXPECT_EQ(drawn, (std::set<float>{2.0f, 3.0f, 4.0f}));
}

class Owner : public platform::Cloneable<Owner> {};

// The routine keeps its own share of the wait while it is suspended. The counter is held by
// reference and must outlive the routine.
platform::Routine waitThenCount(std::shared_ptr<platform::WaitForSeconds> wait, int& ends) {
    co_yield wait;
    ++ends;
}

TEST_F(WaitForTest, OneCachedWaitServesRoutinesStartedAtDifferentTimes) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main(loop);
    platform::Scene scene("Map");
    scene.attach(loop);
    Owner& owner = scene.createGameObject("owner").addComponent<Owner>();
    int early = 0;
    int late = 0;
    // One second is a cached duration, so both routines yield the same object. The first starts at
    // 0 and is due at 1.0, the second starts at 0.5 and is due at 1.5. This works only if the
    // elapsed time is kept for each routine and not in the shared wait.
    BehaviourRoutines::StartCoroutine(owner, waitThenCount(WaitFor::Seconds(1.0f), early));
    loop.step(0.5f);
    BehaviourRoutines::StartCoroutine(owner, waitThenCount(WaitFor::Seconds(1.0f), late));
    loop.step(0.5f);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    loop.step(0.5f);
    EXPECT_EQ(late, 1);
}

}  // namespace
