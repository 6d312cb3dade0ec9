#include "foundation/time/DateTimeUtcRange.h"

#include "foundation/time/Common.h"
#include "foundation/time/DateTimeSerializer.h"

namespace ombrix::utilities::common {

std::string DateTimeUtcForm::Text(const platform::DateTime& value) {
    return DateTimeSerializer::DateAndTime::ToString(value);
}

platform::DateTime DateTimeUtcForm::Parse(const std::string& text) {
    return DateTimeSerializer::DateAndTime::ParseDateTimeUtc(text, Common::UnixEpoch());
}

}  // namespace ombrix::utilities::common
