#pragma once
// The device's clock as a time provider: always has a time; local and universal now.
#include <chrono>

#include "platform/base/Clock.h"

namespace ombrix::gameplay::match3 {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual bool HasTime() const = 0;
    virtual LocalTime Now() const = 0;
    virtual UtcTime UTCNow() const = 0;
};

class SystemTimeProvider final : public ITimeProvider {
public:
    explicit SystemTimeProvider(const platform::Clock& clock = platform::ambientClock()) : clock_(clock) {}

    bool HasTime() const override { return true; }
    LocalTime Now() const override;
    UtcTime UTCNow() const override;

private:
    const platform::Clock& clock_;
};

}  // namespace ombrix::gameplay::match3
