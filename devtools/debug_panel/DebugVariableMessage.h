#pragma once
// The panel's message for a typed variable: it stays only while the very same variable object
// is posted again, so that an editor never writes to a variable it was not made for.
#include <memory>

#include "devtools/debug_panel/DebugPanel.h"
#include "devtools/debug_panel/DebugVariable.h"

namespace ombrix::gameplay::match3 {

class DebugVariableMessage : public DebugPanel::IMessage {
public:
    std::shared_ptr<DebugVariable> variable;

    int CastPriority() const override { return 1; }
    std::shared_ptr<DebugPanel::IMessage> TryToEmitFor(const DebugValue& value) const override;
    bool Update(const DebugValue& value) override;
    bool IsExtendable() const override { return false; }
};

}  // namespace ombrix::gameplay::match3
