#include "foundation/time/DateRange.h"

#include "foundation/time/Common.h"
#include "foundation/time/DateTimeSerializer.h"

namespace ombrix::utilities::common {

std::string DateForm::Text(const platform::DateTime& value) { return DateTimeSerializer::Date::ToDateString(value); }

platform::DateTime DateForm::Parse(const std::string& text) {
    return DateTimeSerializer::Date::FromDateString(text, Common::UnixEpoch());
}

}  // namespace ombrix::utilities::common
