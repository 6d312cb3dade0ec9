/*
 * Turns log lines into counted records and shows them in the debug panel. Initialize registers one
 * sink with the log; from then on each line the sink gets goes through Collect, which finds or
 * makes its record in a shared table, and then through the main loop's queue to the panel. The
 * table, its order and the subscribed flag sit in one State behind a mutex. The message class at
 * the panel's end holds the same shared record, so a repeated line raises a count and needs no new
 * text.
 */
#include "devtools/debug_panel/DebugPanelUnityLogHandler.h"

#include <list>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "foundation/common/OmbUtil.h"
#include "platform/base/LogRecord.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

namespace {

// Each line's record goes to the panel under its key, in the group of its log type, on the main
// thread: the sink may be called from any thread and under the log's lock. A record the table
// let go of leaves the panel with it, so the panel stays as bounded as the table.
class RecordSink final : public platform::LogRecordSink {
public:
    void write(const platform::LogRecord& record) override {
        std::shared_ptr<UnityLogMessage> dropped;
        auto counted = DebugPanelUnityLogHandler::Collect(std::string(record.text), std::string(record.stack),
                                                          ombrix::qa::SessionLogger::ToLogType(record.level), dropped);
        // Without a main loop the line is still counted in the table, but nothing is sent to the
        // panel.
        platform::FrameLoop* loop = platform::FrameLoop::main();
        if (!loop) return;
        loop->queue().post([counted = std::move(counted), dropped = std::move(dropped)] {
            if (dropped)
                DebugPanel::RemoveEntry(dropped->key(), DebugPanelUnityLogHandler::LogTypeName(dropped->logType));
            DebugPanel::Log(counted->key(), DebugPanelUnityLogHandler::LogTypeName(counted->logType), counted);
        });
    }
};

}  // namespace

struct DebugPanelUnityLogHandler::State {
    State() {
        // The log's own state is made first, so it outlives the sink taken off it below.
        platform::LogRecords::frame();
    }
    ~State() {
        if (subscribed) platform::LogRecords::removeSink(&sink);
    }
    std::mutex mutex;
    // Least recently counted first.
    std::list<std::shared_ptr<UnityLogMessage>> order;
    // Holds positions in the order list. List iterators stay valid while other nodes come and go,
    // so only the moved or dropped record's own entry needs care.
    std::unordered_map<int32_t, std::list<std::shared_ptr<UnityLogMessage>>::iterator> messages;
    RecordSink sink;
    bool subscribed = false;
};

DebugPanelUnityLogHandler::State& DebugPanelUnityLogHandler::state() {
    static State state;
    return state;
}

// The text is read from the record before the record is moved away, which relies on text_ being
// declared before value_ in the class. A null record gives an empty text.
DebugValue::DebugValue(std::shared_ptr<UnityLogMessage> record)
    : text_(record ? record->message : std::string()), value_(std::move(record)) {}

// A warning with hash -12 gets the key "~Warning (-12)".
std::string UnityLogMessage::key() const {
    return fmt::format("~{0} ({1})", DebugPanelUnityLogHandler::LogTypeName(logType), hashCode);
}

std::string DebugPanelUnityLogHandler::LogTypeName(ombrix::qa::LogType logType) {
    switch (logType) {
        case ombrix::qa::LogType::Error: return "Error";
        case ombrix::qa::LogType::Assert: return "Assert";
        case ombrix::qa::LogType::Warning: return "Warning";
        case ombrix::qa::LogType::Log: return "Log";
        case ombrix::qa::LogType::Exception: return "Exception";
    }
    return "Log";
}

std::shared_ptr<DebugPanel::IMessage> DebugPanelUnityLogHandler::Message::TryToEmitFor(const DebugValue& posted) const {
    const auto* record = posted.as<std::shared_ptr<UnityLogMessage>>();
    if (!record || !*record) return nullptr;
    auto message = std::make_shared<Message>();
    message->value = *record;
    return message;
}

// Compares the pointer, not the text: a repeat of the line posts the same record, whose count has
// already gone up, so there is nothing to copy. Another record, even with equal text, is refused.
bool DebugPanelUnityLogHandler::Message::Update(const DebugValue& posted) {
    const auto* record = posted.as<std::shared_ptr<UnityLogMessage>>();
    return record && *record == value;
}

bool DebugPanelUnityLogHandler::Message::IsExtendable() const {
    return value && value->Length() > DebugPanel::ExtendableLength;
}

// May be called again: the flag keeps the sink from being added twice, and the answer is still
// true.
bool DebugPanelUnityLogHandler::Initialize() {
    if (!ombrix::utilities::common::OmbUtil::IsEditorOrDevBuild()) return false;
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.subscribed) {
        platform::LogRecords::addSink(&s.sink);
        s.subscribed = true;
    }
    return true;
}

bool DebugPanelUnityLogHandler::collecting() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.subscribed;
}

int32_t DebugPanelUnityLogHandler::RecordHash(const std::string& message, const std::string& stackTrace,
                                              ombrix::qa::LogType logType) {
    // Unsigned arithmetic, so overflow wraps. With a text hash of 1 and a log type of value 3: 1 *
    // 397 = 397, 397 ^ 3 = 398, 398 * 397 = 158006, which is the result if the stack is empty.
    uint32_t h = static_cast<uint32_t>(DebugPanel::TextHash(message)) * 397u;
    h = (h ^ static_cast<uint32_t>(logType)) * 397u;
    if (!stackTrace.empty()) h ^= static_cast<uint32_t>(DebugPanel::TextHash(stackTrace));
    return static_cast<int32_t>(h);
}

// This counts the line as well and can push out the oldest record; Find looks one up without
// either effect.
std::shared_ptr<UnityLogMessage> DebugPanelUnityLogHandler::GetMessage(const std::string& message,
                                                                       const std::string& stackTrace,
                                                                       ombrix::qa::LogType logType) {
    std::shared_ptr<UnityLogMessage> dropped;
    return Collect(message, stackTrace, logType, dropped);
}

std::shared_ptr<UnityLogMessage> DebugPanelUnityLogHandler::Collect(const std::string& message,
                                                                    const std::string& stackTrace,
                                                                    ombrix::qa::LogType logType,
                                                                    std::shared_ptr<UnityLogMessage>& dropped) {
    const int32_t hash = RecordHash(message, stackTrace, logType);
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::shared_ptr<UnityLogMessage> record;
    if (const auto known = s.messages.find(hash); known != s.messages.end()) {
        // Taken before the erase, which destroys the list node the iterator points to.
        record = *known->second;
        s.order.erase(known->second);
    } else {
        // Only a new line can push one out. With room for three and A, B, C counted in that order,
        // another A makes the order B, C, A, and a new D then drops B. The caller's pointer keeps
        // B alive after it leaves the table, and stays untouched when nothing is dropped.
        if (s.messages.size() >= maxRecords) {
            dropped = s.order.front();
            s.messages.erase(dropped->hashCode);
            s.order.pop_front();
        }
        record = std::make_shared<UnityLogMessage>(UnityLogMessage{hash, message, stackTrace, logType, 0});
    }
    s.order.push_back(record);
    // Replaces the position that the erase above made invalid, or adds the first one for a new
    // record.
    s.messages[hash] = std::prev(s.order.end());
    ++record->count;
    return record;
}

size_t DebugPanelUnityLogHandler::recordCount() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.messages.size();
}

std::shared_ptr<UnityLogMessage> DebugPanelUnityLogHandler::Find(int32_t hash) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    const auto known = s.messages.find(hash);
    return known == s.messages.end() ? nullptr : *known->second;
}

}  // namespace ombrix::gameplay::match3
