#include "foundation/time/DefaultDateTimeNowProvider.h"

#include "foundation/common/OmbUtil.h"
#include "foundation/time/Common.h"
#include "foundation/time/DateTimeSerializer.h"

namespace ombrix::utilities::common {

using platform::DateTime;
using platform::DateTimeKind;

DefaultDateTimeNowProvider& DefaultDateTimeNowProvider::Instance() {
    static DefaultDateTimeNowProvider instance;
    return instance;
}

const platform::Clock& DefaultDateTimeNowProvider::clock() const { return clock_ ? *clock_ : platform::ambientClock(); }

DateTime DefaultDateTimeNowProvider::toLocal(const DateTime& utc) {
    return DateTime::SpecifyKind(utc + Common::TimeZoneOffset(), DateTimeKind::Local);
}

void DefaultDateTimeNowProvider::SetMockUtcNow(std::optional<DateTime> value) {
    _mockUtcNow = value ? std::optional(DateTime::SpecifyKind(*value, DateTimeKind::Utc)) : std::nullopt;
}

DateTime DefaultDateTimeNowProvider::actualUtcNow() const { return DateTime::FromUnixMicrosUtc(clock().wallMicros()); }

DateTime DefaultDateTimeNowProvider::actualNow() const { return toLocal(actualUtcNow()); }

int64_t DefaultDateTimeNowProvider::actualUtcNowTimestamp() const {
    return DateTimeSerializer::Timestamp::ToUnixTimeSeconds(actualUtcNow());
}

DateTime DefaultDateTimeNowProvider::utcNow() const { return _mockUtcNow ? *_mockUtcNow : actualUtcNow(); }

DateTime DefaultDateTimeNowProvider::now() const { return toLocal(utcNow()); }

int64_t DefaultDateTimeNowProvider::utcNowTimestamp() const {
    return DateTimeSerializer::Timestamp::ToUnixTimeSeconds(utcNow());
}

bool DefaultDateTimeNowProvider::isUsingNetworkTime() const {
    return !(OmbUtil::IsTestUser() && testUserTimeOption_ == TestUserTimeOption::DeviceTime);
}

}  // namespace ombrix::utilities::common
