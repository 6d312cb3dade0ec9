#pragma once
// What the feature notifications read of the features above this library, each bound by the
// app to the feature's own service: the player's notification switch (the settings model), the
// lives (the lives service over the persistent inventory) and the daily event (its manager).
#include <cstdint>
#include <string>

#include "platform/base/TimeSpan.h"

namespace ombrix::notifications {

class INotificationSwitch {
public:
    virtual ~INotificationSwitch() = default;
    virtual bool Notification() const = 0;
};

class ILifeNotificationSource {
public:
    // Seconds to refill one life.
    static constexpr int64_t LifeCooldown = 900;

    virtual ~ILifeNotificationSource() = default;
    // The lives now and their limit.
    virtual int Amount() const = 0;
    virtual int MaxCount() const = 0;
    // A period of unlimited lives is running.
    virtual bool HasUnlimited() const = 0;
    // Seconds until the next life comes back (due refills applied first).
    virtual int64_t GetLifeCooldownDuration() = 0;
};

class IDailyEventNotificationSource {
public:
    virtual ~IDailyEventNotificationSource() = default;
    virtual bool IsEventAvailable() const = 0;
    // The type name of the event that begins when the current one ends ("blank", "redColor" ...).
    virtual std::string NextEventTypeString() const = 0;
    // Until the current event ends.
    virtual platform::TimeSpan RemainingTime() const = 0;
};

}  // namespace ombrix::notifications
