/*
 * Registers small paint callbacks with the static UIRefresh and checks which of them run, in what
 * order and when. Each callback adds its name to a list, so the list is the record of the
 * repaints. Immediate repaints go through Invoke; delayed ones need Initialize and then frames,
 * driven by a fake clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/ui/UIRefresh.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

struct RefreshFixture : ::testing::Test {
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop{loop};
    std::vector<std::string> painted;

    // UIRefresh is static, so members, mute and pending requests could leak between tests without
    // a reset on both sides.
    void SetUp() override { UIRefresh::Reset(); }
    void TearDown() override {
        UIRefresh::Reset();
        GlobalCoroutine::GetCore().Clear();
    }
    UIRefreshAction member(std::string name) {
        // The name is captured by value because the parameter is gone by the time the callback
        // runs.
        return UIRefreshAction([this, name] { painted.push_back(name); });
    }
    void frame(double seconds) {
        // The clock moves before the loop steps, so code run in the step already sees the new
        // time.
        clock.advanceSeconds(seconds);
        loop.step(static_cast<float>(seconds));
    }
};

}  // namespace

TEST_F(RefreshFixture, ThrowingMemberDoesNotStopOthersOrLaterRepaints) {
    platform::LogCapture log;
    auto a = member("a");
    UIRefreshAction broken([] { throw std::runtime_error("broken widget"); });
    auto c = member("c");
    UIRefresh::Add(&a);
    UIRefresh::Add(&broken);
    UIRefresh::Add(&c);
    UIRefresh::Invoke();
    EXPECT_FALSE(UIRefresh::IsExecuting());
    UIRefresh::Invoke();
    // Both healthy members are painted in both rounds, and the throwing one is tried and logged
    // each time.
    EXPECT_EQ(painted, (std::vector<std::string>{"a", "c", "a", "c"}));
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "broken widget"), 2u);
}

TEST_F(RefreshFixture, ChangesDuringARepaintWaitForItsEnd) {
    auto late = member("late");
    auto b = member("b");
    UIRefreshAction a([&] {
        painted.push_back("a");
        UIRefresh::Add(&late);
        UIRefresh::Remove(&b);
    });
    UIRefresh::Add(&a);
    UIRefresh::Add(&b);
    UIRefresh::Invoke();
    // One Invoke gives all three: b is painted because its removal waits, and late joins once the
    // running pass is over. The two left are a and late.
    EXPECT_EQ(painted, (std::vector<std::string>{"a", "b", "late"}));
    EXPECT_EQ(UIRefresh::Count(), 2u);
}

TEST_F(RefreshFixture, InvisibleAndMutedMembersAreNotPainted) {
    auto a = member("a");
    UIRefreshAction hidden([&] { painted.push_back("hidden"); }, [] { return false; });
    UIRefresh::Add(&a);
    UIRefresh::Add(&hidden);
    UIRefresh::mute = true;
    UIRefresh::Invoke();
    UIRefresh::mute = false;
    UIRefresh::Invoke();
    // Of the two calls only the second paints; the muted one is dropped, not kept for later.
    EXPECT_EQ(painted, (std::vector<std::string>{"a"}));
}

TEST_F(RefreshFixture, EarlierDelayedRequestWinsEitherWay) {
    for (const auto& [first, second] : {std::pair{2.0f, 0.5f}, std::pair{0.5f, 2.0f}}) {
        painted.clear();
        UIRefresh::Reset();
        auto a = member("a");
        UIRefresh::Add(&a);
        UIRefresh::Initialize();
        UIRefresh::InvokeDelayed(first);
        UIRefresh::InvokeDelayed(second);
        frame(0.4);
        EXPECT_TRUE(painted.empty());
        // The time is now 0.6, past 0.5 but short of 2. The 20 frames after it add 4 seconds, so a
        // surviving request for 2 would show as a second paint.
        frame(0.2);
        EXPECT_EQ(painted.size(), 1u);
        for (int i = 0; i < 20; ++i) frame(0.2);
        EXPECT_EQ(painted.size(), 1u);
        // Lets go of the address of a before it leaves scope.
        UIRefresh::Reset();
    }
}

TEST_F(RefreshFixture, DelayedRepaintDueWhileMutedIsUsedUp) {
    auto a = member("a");
    UIRefresh::Add(&a);
    UIRefresh::Initialize();
    UIRefresh::InvokeDelayed(0.1f);
    UIRefresh::mute = true;
    // The request falls due at 0.1, inside this muted frame, and the later unmuted frame does not
    // make up for it.
    frame(0.2);
    UIRefresh::mute = false;
    frame(0.2);
    EXPECT_TRUE(painted.empty());
}

}  // namespace velmora_test
