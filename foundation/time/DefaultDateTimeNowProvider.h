#pragma once
// The plain device clock: UTC from the device's wall clock (or the mock time when one is set)
// and local time by the device's current UTC offset. It never asks the network, yet it reports
// network time in use except for a test user who chose device time, as the game clock would.
// The wall clock is the one handed in, or the ambient clock at each read, so tests replace it
// with a FakeClock.
#include <functional>
#include <optional>

#include "foundation/time/INetworkTimeManager.h"
#include "platform/base/Clock.h"

namespace ombrix::utilities::common {

class DefaultDateTimeNowProvider final : public INetworkTimeManager {
public:
    // No clock: the ambient clock.
    explicit DefaultDateTimeNowProvider(const platform::Clock* clock = nullptr) : clock_(clock) {}

    // The one instance the inventory and the analytics read, made on first use.
    static DefaultDateTimeNowProvider& Instance();

    std::optional<platform::DateTime> mockUtcNow() const override { return _mockUtcNow; }
    void SetMockUtcNow(std::optional<platform::DateTime> value) override;
    int64_t actualUtcNowTimestamp() const override;
    platform::DateTime actualUtcNow() const override;
    platform::DateTime actualNow() const override;
    const std::function<bool()>& isTestUser() const override { return isTestUser_; }
    void SetIsTestUser(std::function<bool()> value) override { isTestUser_ = std::move(value); }

    int64_t utcNowTimestamp() const override;
    platform::DateTime utcNow() const override;
    platform::DateTime now() const override;
    platform::DateTime today() const override { return now().date(); }
    bool isUsingNetworkTime() const override;

    TestUserTimeOption testUserTimeOption() const override { return testUserTimeOption_; }
    void SetTestUserTimeOption(TestUserTimeOption value) override { testUserTimeOption_ = value; }
    double timeout() const override { return 1.0; }

private:
    const platform::Clock& clock() const;
    static platform::DateTime toLocal(const platform::DateTime& utc);

    const platform::Clock* clock_;
    std::optional<platform::DateTime> _mockUtcNow;
    std::function<bool()> isTestUser_;
    TestUserTimeOption testUserTimeOption_ = TestUserTimeOption::NetworkTime;
};

}  // namespace ombrix::utilities::common
