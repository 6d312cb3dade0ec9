#include "foundation/qa/SessionLogger.h"

#include <string>

namespace ombrix::qa {

SessionLogger::SessionLogger(std::filesystem::path file) : file_(std::move(file)) {
    stream_.open(file_, std::ios::out | std::ios::app);
    if (!stream_.is_open()) {
        // The name only: the folder lies under the player's home, and logs go out with reports.
        platform::Log::error("The session log " + file_.filename().string() + " cannot be opened");
        return;
    }
    platform::Log::addSink(this);
    listening_ = true;
}

SessionLogger::~SessionLogger() { Dispose(); }

void SessionLogger::write(platform::LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex_);
    if (!stream_.is_open()) return;
    stream_ << '[' << platform::toString(level) << "] " << text << '\n';
    stream_.flush();
}

void SessionLogger::Dispose() {
    if (listening_) platform::Log::removeSink(this);
    listening_ = false;
    const std::lock_guard lock(mutex_);
    if (stream_.is_open()) stream_.close();
}

}  // namespace ombrix::qa
