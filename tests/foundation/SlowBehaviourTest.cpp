// Slow updates on the frame loop: the aligned first count, catching up after a long frame one
// update a frame, the late step after every object's update, and a stopped time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/common/SlowBehaviour.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using ombrix::utilities::common::SlowBehaviour;

// Every behaviour writes to this one list, so the order of calls across different objects can be
// compared. It lives at file scope and outlasts each test.
std::vector<std::string> journal;

class JournalTimer : public platform::Cloneable<JournalTimer, SlowBehaviour> {
public:
    // The period and the sync choice are set while the component is being built, so both are in
    // place before it is enabled and its first count is worked out.
    JournalTimer(std::string name, float period, bool sync) : name_(std::move(name)) {
        updatePeriod = period;
        syncWithOthers = sync;
    }
    int slowUpdates = 0;

protected:
    void SlowUpdate() override {
        ++slowUpdates;
        journal.push_back(name_ + ".slow");
    }
    void SlowLateUpdate() override { journal.push_back(name_ + ".late"); }

private:
    std::string name_;
};

class JournalUpdate : public platform::Cloneable<JournalUpdate> {
protected:
    void update() override { journal.push_back("other.update"); }
};

class SlowBehaviourTest : public ::testing::Test {
protected:
    // The journal still holds the entries of the test before, so it is emptied before anything is
    // stepped.
    SlowBehaviourTest() {
        journal.clear();
        scene.attach(loop);
    }
    JournalTimer& addTimer(const std::string& name, float period = 1.0f, bool sync = true) {
        return scene.createGameObject(name).addComponent<JournalTimer>(name, period, sync);
    }

    // The loop comes first because the two members below refer to it. Members are destroyed in
    // reverse order, so it also goes last.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
};

TEST_F(SlowBehaviourTest, EnablingAlignsTheCountToThePeriod) {
    loop.step(12.3f);
    JournalTimer& timer = addTimer("timer");
    // At game time 12.3 with a period of 1, the next multiple is 13, so 13 - 12.3 = 0.7 is left
    // rather than a full second.
    EXPECT_NEAR(timer.remaining(), 0.7, 1e-5);
    loop.step(0.6f);
    EXPECT_EQ(timer.slowUpdates, 0);
    loop.step(0.2f);  // game time 13.1: the multiple 13 has passed
    EXPECT_EQ(timer.slowUpdates, 1);
    // The next multiple is 14, and 14 - 13.1 = 0.9. The 0.1 by which the frame overshot is taken
    // off the new count.
    EXPECT_NEAR(timer.remaining(), 0.9, 1e-5);
}

TEST_F(SlowBehaviourTest, UnsyncedTimerFiresInItsFirstFrame) {
    loop.step(12.3f);
    JournalTimer& timer = addTimer("timer", 1.0f, false);
    // Even a hundredth of a second is enough here. A synced timer enabled at the same time would
    // still have about 0.69 to wait.
    loop.step(0.01f);
    EXPECT_EQ(timer.slowUpdates, 1);
}

TEST_F(SlowBehaviourTest, LongFrameIsCaughtUpOneUpdateAFrame) {
    JournalTimer& timer = addTimer("timer");  // enabled at 0: due in 1 s
    JournalUpdate& other = scene.createGameObject("other").addComponent<JournalUpdate>();
    (void)other;
    // The frame of 3.5 s passes the due times 1, 2 and 3. One update runs in that frame and the
    // two owed run in the next two short frames. The total then stays at 3, because 4 is not
    // reached.
    const std::vector<int> expectedTotals = {1, 2, 3, 3, 3};
    loop.step(3.5f);
    std::vector<int> totals = {timer.slowUpdates};
    for (int frame = 0; frame < 4; ++frame) {
        loop.step(0.01f);
        totals.push_back(timer.slowUpdates);
    }
    EXPECT_EQ(totals, expectedTotals);
    // Late steps only in the frames with a slow update, each after the other object's update.
    const std::vector<std::string> expected = {"timer.slow",   "other.update", "timer.late",  "timer.slow",
                                               "other.update", "timer.late",   "timer.slow",  "other.update",
                                               "timer.late",   "other.update", "other.update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SlowBehaviourTest, TimersOfOnePeriodTickTogether) {
    JournalTimer& first = addTimer("first", 0.5f);
    loop.step(0.3f);
    // Enabled at 0.3, this timer is due at 0.5, in 0.2 s. The first one has also 0.2 s left of the
    // 0.5 it began with at 0, so the two agree from here on.
    JournalTimer& second = addTimer("second", 0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        loop.step(0.1f);
        EXPECT_EQ(first.slowUpdates, second.slowUpdates) << "frame " << frame;
    }
    // Without this check two timers that never fire would pass. The run ends near 3.3 s, which
    // holds six multiples of 0.5, and the bound of 5 leaves room for float rounding.
    EXPECT_GE(first.slowUpdates, 5);
}

TEST_F(SlowBehaviourTest, NoSlowUpdateAtTimeScaleZero) {
    JournalTimer& timer = addTimer("timer");
    loop.time().setTimeScale(0.0f);
    // Five seconds of frame time pass, but scaled by zero they add nothing to the count, which
    // started at 1 s.
    for (int frame = 0; frame < 5; ++frame) loop.step(1.0f);
    EXPECT_EQ(timer.slowUpdates, 0);
}

TEST_F(SlowBehaviourTest, DisabledTimerStandsStill) {
    JournalTimer& timer = addTimer("timer", 1.0f, false);
    // The unsynced timer fires in this frame, which accounts for the single update expected at the
    // end. The five seconds after disabling add none.
    loop.step(0.1f);
    timer.setEnabled(false);
    for (int frame = 0; frame < 5; ++frame) loop.step(1.0f);
    EXPECT_EQ(timer.slowUpdates, 1);
}

}  // namespace
