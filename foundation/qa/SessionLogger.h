#pragma once
// The session's log file: every line the game logs, appended to one file of the log folder, so
// that a tester's report carries what happened in this session. Lines are written as they come,
// so a crash keeps everything before it. The file is closed when the logger is disposed.
//
// A line that cannot be written (a full disk, a folder that cannot be written) is never dropped
// in silence: the logger counts every such line, and when it is disposed says once on the
// console why and how many were lost. It cannot say so through the log, which it is part of.
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/di/Lifecycle.h"

namespace ombrix::qa {

class SessionLogger final : public platform::LogSink, public platform::IDisposable {
public:
    // Opens the file for appending and starts receiving the log. A file that cannot be opened is
    // logged, and every line of the session then counts as lost. `console` hears the report of
    // lost lines (standard error unless a test listens).
    explicit SessionLogger(std::filesystem::path file, std::ostream* console = nullptr);
    ~SessionLogger() override;
    SessionLogger(const SessionLogger&) = delete;
    SessionLogger& operator=(const SessionLogger&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool open() const { return descriptor_ >= 0; }
    // Lines that could not be written so far.
    size_t linesLost() const;

    void write(platform::LogLevel level, std::string_view text) override;
    void Dispose() override;
    // Stop and restart writing the log to the file (while a report zips the log folder); the
    // lines logged meanwhile are not in the file. A disposed logger stays stopped.
    void Disable();
    void Enable();
    bool enabled() const { return listening_; }

private:
    void lose(std::string reason);

    std::filesystem::path file_;
    std::ostream* console_;
    mutable std::mutex mutex_;
    int descriptor_ = -1;
    bool listening_ = false;
    size_t lost_ = 0;
    std::string lostReason_;
    bool reported_ = false;
};

}  // namespace ombrix::qa
