#pragma once
// Collects the game's log lines as records for the debug panel: one record per distinct message,
// stack text and log type, counting how often it came. Each record is shown on the panel, named by
// its key in the group of its log type ("Error", "Warning", "Log", ...). Only a development build collects, and
// the table holds at most `maxRecords`: a new record past that drops the one counted least
// recently, so a long session that logs ever new texts keeps bounded memory.
//
// Record hash: h = hash(message) x 397; h = (h xor log type) x 397; then xor hash(stack) when
// there is a stack (wrapping). The log sink may be called from any thread, so the table is
// guarded; GetMessage is the one way in, from the sink and from tests.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "devtools/debug_panel/DebugPanel.h"
#include "foundation/qa/SessionLogger.h"

namespace ombrix::gameplay::match3 {

struct UnityLogMessage {
    int32_t hashCode = 0;
    std::string message;
    std::string stackTrace;
    ombrix::qa::LogType logType = ombrix::qa::LogType::Log;
    int count = 0;

    // UTF-8 bytes of message and stack text together.
    size_t Length() const { return message.size() + stackTrace.size(); }
    // "~Error (123)": the log type's name and the hash.
    std::string key() const;
};

class DebugPanelUnityLogHandler {
public:
    static constexpr size_t maxRecords = 512;

    // The panel's message for a record: it stays while the very same record is posted again.
    class Message final : public DebugPanel::IMessage {
    public:
        std::shared_ptr<UnityLogMessage> value;

        int CastPriority() const override { return 1; }
        std::shared_ptr<DebugPanel::IMessage> TryToEmitFor(const DebugValue& posted) const override;
        bool Update(const DebugValue& posted) override;
        bool IsExtendable() const override;
    };

    // Shows a record in a panel row (MessageUIBuilders.h).
    class Builder;

    // Starts collecting the log (once; only in a development build). True when collecting.
    static bool Initialize();
    static bool collecting();
    // The record of that line, made or counted once more.
    static std::shared_ptr<UnityLogMessage> GetMessage(const std::string& message, const std::string& stackTrace,
                                                       ombrix::qa::LogType logType);
    // The same, with the record the table let go of to make room (null when none).
    static std::shared_ptr<UnityLogMessage> Collect(const std::string& message, const std::string& stackTrace,
                                                    ombrix::qa::LogType logType,
                                                    std::shared_ptr<UnityLogMessage>& dropped);
    static int32_t RecordHash(const std::string& message, const std::string& stackTrace, ombrix::qa::LogType logType);
    static size_t recordCount();
    // The record of that hash, or null.
    static std::shared_ptr<UnityLogMessage> Find(int32_t hash);
    static std::string LogTypeName(ombrix::qa::LogType logType);

private:
    struct State;
    static State& state();
};

}  // namespace ombrix::gameplay::match3
