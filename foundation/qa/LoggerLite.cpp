/*
 * Maps each log type to a platform log call, with asserts written as errors.
 */
#include "foundation/qa/LoggerLite.h"

#include "platform/base/Log.h"

namespace ombrix::qa {

void LoggerLite::LogNoStackTrace(std::string_view text, LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert: platform::Log::error(text); return;
        case LogType::Warning: platform::Log::warning(text); return;
        case LogType::Exception: platform::Log::exception(text); return;
        case LogType::Log: break;
    }
    // Ordinary messages land here, as does a value outside the listed cases.
    platform::Log::info(text);
}

}  // namespace ombrix::qa
