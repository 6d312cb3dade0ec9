#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    LogLevel threshold = LogLevel::Info;
    bool console = true;
};

LogState& state() {
    static LogState s;
    return s;
}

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

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (level < s.threshold) return;
    if (s.console) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(toString(level).size()), toString(level).data(),
                     static_cast<int>(text.size()), text.data());
    }
    for (auto* sink : s.sinks) sink->write(level, text);
}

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
    std::lock_guard lock(state().mutex);
    auto& sinks = state().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::setConsoleEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().console = enabled;
}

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
