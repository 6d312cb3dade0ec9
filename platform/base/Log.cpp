/*
 * Sends each log line to standard error, to the text sinks and to the record sinks, in that order,
 * under one process-wide mutex. Plain writes go through WriteWithStack with an empty stack, so the
 * threshold is checked in one place before any output. The frame number is an atomic outside that
 * mutex, so publishing it does not wait for a slow sink. LogCapture is a text sink with a lock of
 * its own that registers itself for its lifetime.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/base/LogRecord.h"

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    std::vector<LogRecordSink*> recordSinks;
    LogLevel threshold = LogLevel::Info;
    bool console = true;
};

// Never destroyed: sinks that are themselves statics (a log handler of the developer tools) take
// themselves off the list while the program's statics are torn down, in whatever order.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

// Relaxed order is enough, since the number only stamps records and no other data is read on the
// strength of it.
std::atomic<int64_t> publishedFrame{0};

}  // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "unknown";
}

void Log::write(LogLevel level, std::string_view text) { LogRecords::WriteWithStack(level, text, {}); }

void LogRecords::WriteWithStack(LogLevel level, std::string_view text, std::string_view stack) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Levels compare by enum value: with the threshold at Warning (2), Info (1) stops here and
    // Error (3) goes on.
    if (level < s.threshold) return;
    if (s.console) {
        // A string_view need not end in a zero byte, so the length is passed as the precision,
        // which printf requires to be an int.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(toString(level).size()), toString(level).data(),
                     static_cast<int>(text.size()), text.data());
    }
    for (auto* sink : s.sinks) sink->write(level, text);
    if (s.recordSinks.empty()) return;
    // The record only views the caller's text and stack, so a sink that keeps them past its call
    // must copy them.
    const LogRecord record{level, text, publishedFrame.load(std::memory_order_relaxed), stack};
    for (auto* sink : s.recordSinks) sink->write(record);
}

void LogRecords::addSink(LogRecordSink* sink) {
    std::lock_guard lock(state().mutex);
    state().recordSinks.push_back(sink);
}

void LogRecords::removeSink(LogRecordSink* sink) {
    std::lock_guard lock(state().mutex);
    auto& sinks = state().recordSinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void LogRecords::publishFrame(int64_t frame) { publishedFrame.store(frame, std::memory_order_relaxed); }

int64_t LogRecords::frame() { return publishedFrame.load(std::memory_order_relaxed); }

void Log::setThreshold(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().threshold = level;
}

LogLevel Log::threshold() {
    std::lock_guard lock(state().mutex);
    return state().threshold;
}

void Log::addSink(LogSink* sink) {
    std::lock_guard lock(state().mutex);
    state().sinks.push_back(sink);
}

void Log::removeSink(LogSink* sink) {
    // Once this lock has been held and released, no write to the removed sink is still running, so
    // its owner may destroy it.
    std::lock_guard lock(state().mutex);
    auto& sinks = state().sinks;
    // Takes out every entry equal to the pointer, so a sink added twice goes at once; an unknown
    // one changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::setConsoleEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().console = enabled;
}

// The old threshold is saved before it is lowered. Nested captures must end in reverse order,
// because each puts back the level it found.
LogCapture::LogCapture() : previousThreshold_(Log::threshold()) {
    Log::setThreshold(LogLevel::Debug);
    Log::addSink(this);
}

LogCapture::~LogCapture() {
    Log::removeSink(this);
    Log::setThreshold(previousThreshold_);
}

void LogCapture::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

size_t LogCapture::count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    }));
}

size_t LogCapture::countAny(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    }));
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace platform
