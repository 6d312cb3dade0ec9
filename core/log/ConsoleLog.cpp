#include "core/log/ConsoleLog.h"

#include <iostream>
#include <typeinfo>

namespace brintel::core {

namespace {

// A terminal cannot report its current colour, so a line that changes it puts the default back.
const char* colourOf(const qdebug::IMessage& message) {
    const auto& kind = typeid(message);
    if (kind == typeid(qdebug::ExceptionMessage)) return "\x1b[91m";
    if (kind == typeid(qdebug::ErrorMessage)) return "\x1b[31m";
    if (kind == typeid(qdebug::WarningMessage)) return "\x1b[93m";
    if (kind == typeid(qdebug::PlainMessage)) return "\x1b[97m";
    return nullptr;
}

}  // namespace

ConsoleLog::ConsoleLog() : out_(&std::cout) {}
ConsoleLog::ConsoleLog(std::ostream& out) : out_(&out) {}

void ConsoleLog::OnLogMessage(const qdebug::IMessage& message) {
    const char* colour = colourOf(message);
    if (colour) *out_ << colour;
    *out_ << message.head();
    if (colour) *out_ << "\x1b[0m";
    *out_ << '\n';
    out_->flush();
}

}  // namespace brintel::core
