/*
 * Appends each message as one stamped, tagged and cropped line to a text file named after the
 * local day. OnLogMessage reads the clock once, so the stamp and the file name agree, and formats
 * the line before taking the lock. The lock guards the current path and day and covers the write,
 * so lines from several threads do not mix.
 */
#include "core/log/FileLog.h"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "core/extensions/ExtensionString.h"

namespace brintel::core {

namespace {

std::tm localTime(int64_t wallMicros) {
    int64_t seconds = wallMicros / 1'000'000;
    // Division truncates toward zero, so times before the epoch need one second less: -1
    // microsecond belongs to second -1, not 0.
    if (wallMicros % 1'000'000 < 0) --seconds;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // Fills the caller's own struct rather than a shared buffer, so concurrent calls do not
    // disturb each other.
    localtime_r(&t, &parts);
    return parts;
}

std::string_view tagOf(const qdebug::IMessage& message) {
    // Compares the exact dynamic type, so a class derived from one of these would be tagged
    // UNKNOWN.
    const auto& kind = typeid(message);
    if (kind == typeid(qdebug::PlainMessage)) return "PLAIN: ";
    if (kind == typeid(qdebug::ErrorMessage)) return "ERROR: ";
    if (kind == typeid(qdebug::ExceptionMessage)) return "EXCEPTION: ";
    if (kind == typeid(qdebug::WarningMessage)) return "WARNING: ";
    return "UNKNOWN: ";
}

}  // namespace

FileLog::FileLog(std::string logDirectory, const platform::Clock& clock)
    : logDirectory_(std::move(logDirectory)), clock_(&clock) {}

std::filesystem::path FileLog::CurrentFile() const {
    std::lock_guard lock(fileLock_);
    return logFile_;
}

std::string FileLog::Crop(const std::string& line) { return extensions::ExtensionString::EllipsisUtf16(line, logCrop); }

void FileLog::OnLogMessage(const qdebug::IMessage& message) {
    const std::tm now = localTime(clock_->wallMicros());
    // Packs the date into one comparable number: 9 March 2024 becomes 20240309.
    const int32_t today = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
    const std::string line =
        Crop(fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02}] {}{}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                         now.tm_hour, now.tm_min, now.tm_sec, tagOf(message), message.head()));

    std::lock_guard lock(fileLock_);
    // Picks a new file on the first message and whenever the local date changes.
    if (logFile_.empty() || logPeriod_ != today) {
        logFile_ = std::filesystem::path(logDirectory_) /
                   fmt::format("Log_{:04}-{:02}-{:02}.txt", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
        logPeriod_ = today;
    }
    // Append mode creates a missing file but not a missing directory, which ends in the exception
    // below.
    std::ofstream out(logFile_, std::ios::app | std::ios::binary);
    if (!out) throw std::runtime_error("Cannot open log file " + logFile_.string());
    out << line << '\n';
    // Pushes buffered text out now, so that a failed write shows in the check that follows.
    out.flush();
    if (!out) throw std::runtime_error("Cannot write log file " + logFile_.string());
}

}  // namespace brintel::core
