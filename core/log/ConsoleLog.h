#pragma once
// Writes each message as one coloured line to the console's standard output.
#include <iosfwd>

#include "core/log/Log.h"

namespace brintel::core {

class ConsoleLog final : public qdebug::ILogger {
public:
    ConsoleLog();
    // A stream in place of standard output (a tool's own console pane).
    explicit ConsoleLog(std::ostream& out);

    void OnLogMessage(const qdebug::IMessage& message) override;
    void OnStart() override {}
    void OnStop() override {}

private:
    std::ostream* out_;
};

}  // namespace brintel::core
