#pragma once
// The one clock every timed feature reads. Implementations never limit their values: a feature
// that refuses an implausible clock tests the reading itself.
#include <cstdint>

#include "platform/base/DateTime.h"

namespace ombrix::utilities::common {

class IDateTimeNowProvider {
public:
    virtual ~IDateTimeNowProvider() = default;
    // Unix seconds of utcNow().
    virtual int64_t utcNowTimestamp() const = 0;
    // Marked UTC.
    virtual platform::DateTime utcNow() const = 0;
    // Marked local.
    virtual platform::DateTime now() const = 0;
    // The date part of now().
    virtual platform::DateTime today() const = 0;
    virtual bool isUsingNetworkTime() const = 0;
};

}  // namespace ombrix::utilities::common
