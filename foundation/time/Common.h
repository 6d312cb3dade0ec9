#pragma once
// The date constants every clock and stored date refers to. TimeZoneOffset is read at each call
// from the device zone at the current instant, so a device that changes zone (or passes a
// daylight-saving change) is seen at once.
#include "platform/base/DateTime.h"
#include "platform/base/DeviceTimeZone.h"

namespace ombrix::utilities::common {

class Common {
public:
    static platform::DateTime UnixEpoch() {
        return platform::DateTime(platform::DateTime::UnixEpochTicks, platform::DateTimeKind::Utc);
    }
    static platform::TimeSpan TimeZoneOffset() { return platform::DeviceTimeZone::CurrentUtcOffset(); }
    static platform::DateTime MaxValueUtc() {
        return platform::DateTime(platform::DateTime::MaxTicks, platform::DateTimeKind::Utc);
    }
    static platform::DateTime MinValueUtc() { return platform::DateTime(0, platform::DateTimeKind::Utc); }
};

}  // namespace ombrix::utilities::common
