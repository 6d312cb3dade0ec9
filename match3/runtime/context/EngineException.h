#pragma once
// The board's diagnostic for a failure it survives: one line that begins "EXCEPTION! ", most often
// followed by the class and method that failed ("EXCEPTION! Field.BuildStage: ..."). The caller
// logs it and goes on with a neutral value, so the line is the only trace the failure leaves.
#include <string>
#include <string_view>

namespace ombrix::gameplay::match3 {

// "EXCEPTION! " and the text.
std::string ExceptionText(std::string_view text);
// "EXCEPTION! <where>: <what>".
std::string ExceptionText(std::string_view where, std::string_view what);

// Logs the diagnostic at the exception level.
void LogException(std::string_view text);
void LogException(std::string_view where, std::string_view what);

}  // namespace ombrix::gameplay::match3
