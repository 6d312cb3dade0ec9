#pragma once
// The session's log file: every line the game logs, appended to one file of the log folder, so
// that a tester's report carries what happened in this session. Lines are flushed as they come,
// so a crash keeps everything before it. The file is closed when the logger is disposed.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/di/Lifecycle.h"

namespace ombrix::qa {

class SessionLogger final : public platform::LogSink, public platform::IDisposable {
public:
    // Opens the file for appending and starts receiving the log; a file that cannot be opened
    // is logged and nothing is written.
    explicit SessionLogger(std::filesystem::path file);
    ~SessionLogger() override;
    SessionLogger(const SessionLogger&) = delete;
    SessionLogger& operator=(const SessionLogger&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool open() const { return stream_.is_open(); }

    void write(platform::LogLevel level, std::string_view text) override;
    void Dispose() override;

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    std::ofstream stream_;
    bool listening_ = false;
};

}  // namespace ombrix::qa
