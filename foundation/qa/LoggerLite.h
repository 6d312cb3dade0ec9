#pragma once
// Short log helpers that write a message with its type and no stack text. Messages are written
// as they stand: a text holding braces (a server's reply, a player's name) is not a pattern and
// cannot make the write fail.
#include <string_view>

#include "foundation/qa/SessionLogger.h"

namespace ombrix::qa {

class LoggerLite {
public:
    static void LogNoStackTrace(std::string_view text, LogType type);
    static void Log(std::string_view message) { LogNoStackTrace(message, LogType::Log); }
    static void LogWarning(std::string_view message) { LogNoStackTrace(message, LogType::Warning); }
    static void LogError(std::string_view message) { LogNoStackTrace(message, LogType::Error); }
    // An error when isError, else an ordinary line.
    static void LogOrError(std::string_view message, bool isError) { isError ? LogError(message) : Log(message); }
    // An error when isError, else nothing.
    static void LogOnError(std::string_view message, bool isError) {
        if (isError) LogError(message);
    }
};

}  // namespace ombrix::qa
