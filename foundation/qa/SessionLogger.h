#pragma once
// The session's log file: every line the game logs, appended to one file of the log folder, so
// that a tester's report carries what happened in this session. A line is
//   "yyyy-MM-dd HH:mm:ss.fff <frame> <letter> : <message>"
// in UTC, errors and exceptions followed by "\n" and their stack text. Logging never waits for
// the file: a line goes into a queue, and one drain at a time writes the queue out in arrival
// order, flushing once each time the queue runs empty. The drains run on the logger's own
// writer thread (tests run them by hand with ManualDrains).
//
// A line that cannot be written (a full disk, a folder that cannot be written) is never dropped
// in silence: the logger counts every such line, and when it is disposed says once on the
// console why and how many were lost. It cannot say so through the log, which it is part of.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/LogRecord.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class Clock;
}  // namespace platform

namespace ombrix::qa {

// The engine's log types, and the letter a line carries for each.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class SessionLogger final : public platform::LogRecordSink, public platform::IDisposable {
public:
    static constexpr const char* DateTimeFormat = "yyyy-MM-dd HH:mm:ss.fff";
    static constexpr size_t MessageQueueInitialCapacity = 16;

    enum class Drains { WriterThread, ManualDrains };

    // Opens the file for appending and starts receiving the log. A file that cannot be opened is
    // logged, and every line of the session then counts as lost. `console` hears the report of
    // lost lines (standard error unless a test listens); `clock` gives the lines' time (the
    // real clock unless a test gives one).
    explicit SessionLogger(std::filesystem::path file, std::ostream* console = nullptr,
                           const platform::Clock* clock = nullptr, Drains drains = Drains::WriterThread);
    ~SessionLogger() override;
    SessionLogger(const SessionLogger&) = delete;
    SessionLogger& operator=(const SessionLogger&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool open() const;
    // Lines that could not be written so far.
    size_t linesLost() const;

    void write(const platform::LogRecord& record) override;
    void Dispose() override;
    // Stop and restart writing the log to the file (while a report zips the log folder). Disable
    // waits for a running drain, then flushes and closes the file; lines still queued stay and go
    // out with the next drain after Enable, which reopens the file for appending. A disposed
    // logger stays stopped.
    void Disable();
    void Enable();
    bool enabled() const;

    // Blocks until no drain runs and the queue is empty or cannot be written now.
    void WaitUntilWritten();
    // ManualDrains: runs the drain that a line asked for, when one did; false when none was due.
    bool RunPendingDrain();
    // Drains run and flushes made so far.
    size_t drains() const;
    size_t flushes() const;

    static std::string LogTypeToSingleCharString(LogType type);
    // Debug and Info lines are the engine's ordinary Log type.
    static LogType ToLogType(platform::LogLevel level);
    // The line a record becomes, before its line break.
    static std::string FormatLine(const platform::LogRecord& record, int64_t utcMicros);

private:
    void OpenFile();
    void Drain(std::unique_lock<std::mutex>& lock);
    void WriterLoop();
    void lose(std::string reason, size_t lines = 1);
    void loseFailedDrain(const std::string& reason, size_t unflushed);
    void StopWriter();

    std::filesystem::path file_;
    std::ostream* console_;
    const platform::Clock* clock_;
    Drains drainMode_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> _messageQueue;
    std::FILE* _writer = nullptr;
    bool _isEnabled = false;
    bool _isQueueProcessorBusy = false;
    bool drainDue_ = false;
    bool running_ = false;
    bool stopping_ = false;
    size_t drains_ = 0;
    size_t flushes_ = 0;
    size_t lost_ = 0;
    std::string lostReason_;
    bool reported_ = false;
    std::thread writer_;
};

}  // namespace ombrix::qa
