#pragma once
// The log's full record, for sinks that write more than the text: the frame the line was
// logged in and, for errors and exceptions that carry one, the stack text. Every line written
// through platform::Log reaches these sinks too, with an empty stack unless WriteWithStack gave
// one. The frame is the one the running frame loop published last (0 before the first frame).
#include <cstdint>
#include <string_view>

#include "platform/base/Log.h"

namespace platform {

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string_view text;
    int64_t frame = 0;
    std::string_view stack;
};

// Called under the log's lock, from any thread: a record sink must not log.
class LogRecordSink {
public:
    virtual ~LogRecordSink() = default;
    virtual void write(const LogRecord& record) = 0;
};

class LogRecords {
public:
    // Sinks are not owned; a sink must be removed before it dies.
    static void addSink(LogRecordSink* sink);
    static void removeSink(LogRecordSink* sink);
    // The frame loop publishes each frame's count as the frame begins.
    static void publishFrame(int64_t frame);
    static int64_t frame();
    // Like Log::write; the stack goes to the record sinks, the text alone to the others.
    static void WriteWithStack(LogLevel level, std::string_view text, std::string_view stack);
};

}  // namespace platform
