/*
 * Recognises a posted variable by its exact stored type, shared_ptr<DebugVariable>, to which
 * DebugValue converts a pointer to a derived variable. A null pointer yields no message.
 */
#include "devtools/debug_panel/DebugVariableMessage.h"

namespace ombrix::gameplay::match3 {

std::shared_ptr<DebugPanel::IMessage> DebugVariableMessage::TryToEmitFor(const DebugValue& value) const {
    const auto* posted = value.as<std::shared_ptr<DebugVariable>>();
    if (!posted || !*posted) return nullptr;
    auto message = std::make_shared<DebugVariableMessage>();
    message->variable = *posted;
    return message;
}

bool DebugVariableMessage::Update(const DebugValue& value) {
    const auto* posted = value.as<std::shared_ptr<DebugVariable>>();
    return posted && *posted == variable;
}

}  // namespace ombrix::gameplay::match3
