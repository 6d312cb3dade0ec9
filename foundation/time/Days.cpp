#include "foundation/time/Days.h"

namespace ombrix::utilities::common {

namespace {

int32_t bits(Days days) { return static_cast<int32_t>(days); }

}  // namespace

bool DaysExtensions::IsWeekday(Days days) {
    if (days == Days::None) return false;
    if (days == Days::Any) return true;
    return (bits(days) & ~bits(Days::Weekday)) == 0;
}

bool DaysExtensions::IsWeekend(Days days) {
    if (days == Days::None) return false;
    if (days == Days::Any) return true;
    return (bits(days) & ~bits(Days::Weekend)) == 0;
}

}  // namespace ombrix::utilities::common
