/*
 * Builds the diagnostic line and passes it to the platform log; the two-part text extends the
 * one-part text, so the prefix is added once.
 */
#include "match3/runtime/context/EngineException.h"

#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr std::string_view Prefix = "EXCEPTION! ";

}  // namespace

std::string ExceptionText(std::string_view text) {
    std::string line;
    // Sized for both parts, so neither append has to reallocate.
    line.reserve(Prefix.size() + text.size());
    line.append(Prefix).append(text);
    return line;
}

std::string ExceptionText(std::string_view where, std::string_view what) {
    std::string line = ExceptionText(where);
    // An empty what still leaves the colon and space at the end.
    line.append(": ").append(what);
    return line;
}

void LogException(std::string_view text) { platform::Log::exception(ExceptionText(text)); }

void LogException(std::string_view where, std::string_view what) {
    platform::Log::exception(ExceptionText(where, what));
}

}  // namespace ombrix::gameplay::match3
