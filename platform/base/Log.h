#pragma once
// The one log sink of the process. Every line the game writes goes through platform::Log, so
// the console, a session file or a test can receive it. Tests install a LogCapture to read the
// lines back.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

std::string_view toString(LogLevel level);

// Receives every line at or above the log's threshold. Called under the log's lock, from any
// thread: a sink must not log.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void write(LogLevel level, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void exception(std::string_view text) { write(LogLevel::Exception, text); }

    // Lines below the threshold are dropped before they reach any sink (default: Info).
    static void setThreshold(LogLevel level);
    static LogLevel threshold();

    // Sinks are not owned; a sink must be removed before it dies (LogCapture does that).
    static void addSink(LogSink* sink);
    static void removeSink(LogSink* sink);

    // The standard error sink is on by default; tools and tests may turn it off.
    static void setConsoleEnabled(bool enabled);
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Records every line written while it lives, at every level (it lowers the threshold to Debug
// for its lifetime), so tests can assert on exact texts.
class LogCapture final : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void write(LogLevel level, std::string_view text) override;

    std::vector<LogEntry> entries() const;
    // Number of lines at the level that contain the fragment.
    size_t count(LogLevel level, std::string_view fragment = {}) const;
    // Number of lines at any level that contain the fragment.
    size_t countAny(std::string_view fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    LogLevel previousThreshold_;
};

}  // namespace platform
