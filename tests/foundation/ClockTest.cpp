// The device clock behind the clock interface: wall time from the injected clock, the mock
// time and where it does not reach, local time by the device zone, and network-time use.
#include <gtest/gtest.h>

#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/base/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TimeZoneScope.h"

namespace {

using ombrix::utilities::common::DefaultDateTimeNowProvider;
using ombrix::utilities::common::TestUserTimeOption;
using platform::DateTime;
using platform::DateTimeKind;

// Pins a device clock provider to a fixed instant and checks how its readings relate. The fixture
// owns a fake clock, installs it as the ambient clock and sets the zone to Asia/Kolkata, five and
// a half hours ahead of UTC. Three tests hand that clock to a provider of their own; the last goes
// through the shared instance, which has to find it through the scope. Mock time replaces the
// normal readings while the actual ones keep following the clock.
constexpr int64_t March1st2024Noon = 1'709'294'400;  // 2024-03-01 12:00:00 UTC

class ClockTest : public ::testing::Test {
protected:
    // The fake clock counts microseconds, hence the factor of a million. clock_ is declared before
    // scope_, so it exists before it is installed and outlives the scope.
    ClockTest() : clock_(March1st2024Noon * 1'000'000), scope_(clock_) {}
    // Preferences outlive a test, so a "testButtons" value left behind would change the
    // network-time answers of later tests.
    ~ClockTest() override { platform::PlayerPrefs::DeleteAll(); }

    platform::FakeClock clock_;
    platform::ScopedClock scope_;
    velmora_test::TimeZoneScope zone_{"Asia/Kolkata"};
};

TEST_F(ClockTest, ReadsTheInjectedWallClock) {
    DefaultDateTimeNowProvider provider(&clock_);
    EXPECT_EQ(provider.utcNow(), DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(provider.utcNow().kind(), DateTimeKind::Utc);
    EXPECT_EQ(provider.now(), DateTime(2024, 3, 1, 17, 30, 0));
    // Both kinds compare equal to values built without one, so equality ignores the kind and it
    // needs its own check.
    EXPECT_EQ(provider.now().kind(), DateTimeKind::Local);
    EXPECT_EQ(provider.utcNowTimestamp(), March1st2024Noon);
    clock_.setWallMicros((March1st2024Noon + 7 * 3600) * 1'000'000);  // the player sets the date on
    // Seven hours on is 19:00 UTC, still 1 March, but 00:30 on 2 March in Kolkata: today() follows
    // the local date.
    EXPECT_EQ(provider.today(), DateTime(2024, 3, 2));
}

TEST_F(ClockTest, MockTimeWinsEverywhereButInTheActualReadings) {
    DefaultDateTimeNowProvider provider(&clock_);
    provider.SetMockUtcNow(DateTime(2030, 6, 1, 8, 0, 0, DateTimeKind::Local));
    ASSERT_TRUE(provider.mockUtcNow().has_value());
    EXPECT_EQ(provider.mockUtcNow()->kind(), DateTimeKind::Utc);  // marked, not converted
    EXPECT_EQ(provider.utcNow(), DateTime(2030, 6, 1, 8, 0, 0));
    EXPECT_EQ(provider.now(), DateTime(2030, 6, 1, 13, 30, 0));
    EXPECT_EQ(provider.today(), DateTime(2030, 6, 1));
    EXPECT_EQ(provider.utcNowTimestamp(), 1'906'531'200);
    EXPECT_EQ(provider.actualUtcNow(), DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(provider.actualNow(), DateTime(2024, 3, 1, 17, 30, 0));
    EXPECT_EQ(provider.actualUtcNowTimestamp(), March1st2024Noon);
    provider.SetMockUtcNow(std::nullopt);
    EXPECT_EQ(provider.utcNow(), provider.actualUtcNow());
}

TEST_F(ClockTest, UsesNetworkTimeUnlessATestUserChoseDeviceTime) {
    DefaultDateTimeNowProvider provider(&clock_);
    EXPECT_TRUE(provider.isUsingNetworkTime());
    provider.SetTestUserTimeOption(TestUserTimeOption::DeviceTime);
    EXPECT_TRUE(provider.isUsingNetworkTime());  // an ordinary player
    platform::PlayerPrefs::SetInt("testButtons", 1);
    // Device time needs both the option and the test-user preference.
    EXPECT_FALSE(provider.isUsingNetworkTime());
    provider.SetTestUserTimeOption(TestUserTimeOption::DeviceTimeAsNetworkTime);
    EXPECT_TRUE(provider.isUsingNetworkTime());
    EXPECT_EQ(provider.timeout(), 1.0);
}

TEST_F(ClockTest, TheSharedInstanceReadsTheAmbientClock) {
    auto& instance = DefaultDateTimeNowProvider::Instance();
    EXPECT_EQ(&instance, &DefaultDateTimeNowProvider::Instance());
    EXPECT_EQ(instance.utcNowTimestamp(), March1st2024Noon);
    clock_.advanceSeconds(90);
    EXPECT_EQ(instance.utcNowTimestamp(), March1st2024Noon + 90);
}

}  // namespace
