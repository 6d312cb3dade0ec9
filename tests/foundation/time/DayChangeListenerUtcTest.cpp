/*
 * Steps a day-change listener over UTC midnight with a fake clock and a frame loop moved by hand,
 * and counts the changes it raises. The clock starts two seconds before midnight, so the seconds
 * stepped decide on which side of it a check falls. One test reads the device clock, the other
 * hands the listener its time provider late.
 */
#include <gtest/gtest.h>

#include "foundation/time/DayChangeListenerUtc.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using ombrix::utilities::common::DayChangeListenerUtc;
using ombrix::utilities::common::DefaultDateTimeNowProvider;

namespace {

// 2026-01-01 23:59:58 UTC.
constexpr int64_t TwoSecondsToMidnight = 1'767'311'998'000'000;

// Members are made in declaration order, so the fake clock and the main loop are in place before
// the scene and its listener exist.
struct DayChangeRig {
    explicit DayChangeRig(DayChangeListenerUtc::Variant variant) {
        scene.attach(loop);
        listener = &scene.createGameObject("DayChange").addComponent<DayChangeListenerUtc>(variant);
        connection = listener->DayChanged.connect([this] { ++changes; });
    }
    // The clock moves before the frame is stepped, so a check made in that frame already reads the
    // new second.
    void seconds(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advanceSeconds(1.0);
            loop.step(1.0f);
        }
    }

    platform::FakeClock clock{TwoSecondsToMidnight};
    platform::ScopedClock scoped{clock};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene;
    DayChangeListenerUtc* listener = nullptr;
    int changes = 0;
    platform::Connection connection;
};

}  // namespace

// From 23:59:58, one second gives 23:59:59 and no change; two more give 00:00:01 and the first
// change; five more stay within the same day.
TEST(DayChangeListenerUtc, DeviceClockVariantReportsOnlyTheRealMidnight) {
    DayChangeRig rig(DayChangeListenerUtc::Variant::DeviceClock);
    rig.seconds(1);
    EXPECT_EQ(rig.changes, 0);
    rig.seconds(2);
    EXPECT_EQ(rig.changes, 1);
    rig.seconds(5);
    EXPECT_EQ(rig.changes, 1);
}

TEST(DayChangeListenerUtc, ClockSetAfterEnablingReportsAChangeOnTheFirstCheck) {
    DayChangeRig rig(DayChangeListenerUtc::Variant::ClockBound);
    rig.seconds(1);
    EXPECT_EQ(rig.changes, 0) << "nothing without a clock";
    DefaultDateTimeNowProvider clock(&rig.clock);
    rig.listener->DateTimeNowProvider = &clock;
    rig.loop.step(1.0f);  // still 23:59:59 on the device
    EXPECT_EQ(rig.changes, 1) << "the remembered date was empty";
    rig.seconds(1);
    EXPECT_EQ(rig.changes, 2) << "midnight";
    rig.seconds(3);
    EXPECT_EQ(rig.changes, 2);
}
