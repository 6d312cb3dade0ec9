#pragma once
// The game clock as the network-time service sees it: the ordinary readings, a mock time that
// tools may set (it wins over everything but the Actual readings), the readings of the real
// clock behind the mock, and the test of whether the player is a test user.
#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/time/IDateTimeNowProvider.h"
#include "foundation/time/IHasTestUserTimeOption.h"
#include "foundation/time/IHasTimeout.h"

namespace ombrix::utilities::common {

class INetworkTimeManager : public IDateTimeNowProvider, public IHasTestUserTimeOption, public IHasTimeout {
public:
    virtual std::optional<platform::DateTime> mockUtcNow() const = 0;
    // Stores the value marked UTC without converting it; none clears the mock.
    virtual void SetMockUtcNow(std::optional<platform::DateTime> value) = 0;
    virtual int64_t actualUtcNowTimestamp() const = 0;
    virtual platform::DateTime actualUtcNow() const = 0;
    virtual platform::DateTime actualNow() const = 0;
    virtual const std::function<bool()>& isTestUser() const = 0;
    virtual void SetIsTestUser(std::function<bool()> value) = 0;
};

}  // namespace ombrix::utilities::common
