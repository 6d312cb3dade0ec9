#pragma once
// Raises DayChanged when the UTC calendar date changes, checked on each slow update (once a
// second unless the scene sets another period). The clock-bound listener reads the clock it is
// given and does nothing without one; its remembered date stays empty until a clock is set at
// enabling, so a clock set later makes its first check report a change. The device-clock
// listener (the daily event's) reads the plain device clock and remembers today's date when it
// is enabled, without aligning its period with the other slow behaviours, so its first check
// comes on the first frame.
#include <optional>

#include "foundation/common/SlowBehaviour.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"

namespace ombrix::utilities::common {

class DayChangeListenerUtc final : public platform::Cloneable<DayChangeListenerUtc, SlowBehaviour> {
public:
    enum class Variant { ClockBound, DeviceClock };

    explicit DayChangeListenerUtc(Variant variant = Variant::ClockBound) : variant_(variant) {}
    DayChangeListenerUtc(const DayChangeListenerUtc& other)
        : Cloneable(other), DateTimeNowProvider(other.DateTimeNowProvider), variant_(other.variant_) {}

    platform::Event<> DayChanged;
    // The clock-bound listener's clock.
    const IDateTimeNowProvider* DateTimeNowProvider = nullptr;

protected:
    void onEnable() override;
    void SlowUpdate() override;

private:
    const IDateTimeNowProvider* clock() const;

    Variant variant_;
    std::optional<platform::DateTime> _today;
};

}  // namespace ombrix::utilities::common
