#include "foundation/qa/SessionLogger.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

#include "platform/files/TextFile.h"

namespace ombrix::qa {

namespace {

constexpr unsigned LogFileMode = 0644;

}  // namespace

SessionLogger::SessionLogger(std::filesystem::path file, std::ostream* console)
    : file_(std::move(file)), console_(console ? console : &std::cerr) {
    descriptor_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, LogFileMode);
    if (descriptor_ < 0) {
        lostReason_ = std::strerror(errno);
        // The name only: the folder lies under the player's home, and logs go out with reports.
        platform::Log::error("The session log " + file_.filename().string() + " cannot be opened: " + lostReason_);
    }
    platform::Log::addSink(this);
    listening_ = true;
}

SessionLogger::~SessionLogger() { Dispose(); }

size_t SessionLogger::linesLost() const {
    const std::lock_guard lock(mutex_);
    return lost_;
}

void SessionLogger::lose(std::string reason) {
    if (lost_ == 0 && lostReason_.empty()) lostReason_ = std::move(reason);
    ++lost_;
}

void SessionLogger::write(platform::LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex_);
    if (reported_) return;
    if (descriptor_ < 0) {
        lose(lostReason_);
        return;
    }
    std::string line;
    line.reserve(text.size() + 16);
    line += '[';
    line += platform::toString(level);
    line += "] ";
    line += text;
    line += '\n';
    if (const int error = platform::files::writeAll(descriptor_, line)) lose(std::strerror(error));
}

void SessionLogger::Disable() {
    if (listening_) platform::Log::removeSink(this);
    listening_ = false;
}

void SessionLogger::Enable() {
    if (listening_) return;
    {
        const std::lock_guard lock(mutex_);
        if (reported_) return;
    }
    platform::Log::addSink(this);
    listening_ = true;
}

void SessionLogger::Dispose() {
    if (listening_) platform::Log::removeSink(this);
    listening_ = false;
    const std::lock_guard lock(mutex_);
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (lost_ > 0 && !reported_)
        *console_ << "the log could not be written: " << lostReason_ << "; " << lost_ << " lines lost" << std::endl;
    reported_ = true;
}

}  // namespace ombrix::qa
