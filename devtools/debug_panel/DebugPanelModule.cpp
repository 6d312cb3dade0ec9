/*
 * Declares the panel's classes to the type registry in three families: message kinds, builders
 * that show a message, and builders that edit a variable. DebugPanel::BaseMessages and
 * DebugPanelUI::Get call DebugPanelModule before they scan for inheritors, which is what makes
 * these classes known in time.
 */
#include "devtools/debug_panel/DebugPanelModule.h"

#include "devtools/debug_panel/DebugPanel.h"
#include "devtools/debug_panel/DebugPanelUnityLogHandler.h"
#include "devtools/debug_panel/DebugVariableMessage.h"
#include "devtools/debug_panel/MessageUIBuilders.h"

namespace ombrix::gameplay::match3 {

namespace {

// Declaration order: the panel's scans answer classes in this order.
const brintel::utilities::Assembly& Register(brintel::utilities::TypeRegistry& registry) {
    brintel::utilities::Assembly& module = registry.AddModule(kDebugPanelModuleName, {"Brintel.Core"});
    // Message kinds are sorted by CastPriority later, so their order here decides between equal
    // ranks: a text is offered to TextMessage before ActionMessage.
    module.Add<DebugPanel::IMessage>("Ombrix.Gameplay.Match3.DebugPanel+IMessage").Interface();
    module.Add<DebugPanel::NullMessage>("Ombrix.Gameplay.Match3.DebugPanel+NullMessage")
        .Implements<DebugPanel::IMessage>();
    module.Add<DebugPanel::TextMessage>("Ombrix.Gameplay.Match3.DebugPanel+TextMessage")
        .Implements<DebugPanel::IMessage>();
    module.Add<DebugPanel::ActionMessage>("Ombrix.Gameplay.Match3.DebugPanel+ActionMessage")
        .Implements<DebugPanel::IMessage>();
    module.Add<DebugPanel::OtherMessage>("Ombrix.Gameplay.Match3.DebugPanel+OtherMessage")
        .Implements<DebugPanel::IMessage>();
    module.Add<DebugVariableMessage>("Ombrix.Gameplay.Match3.DebugVariableMessage").Implements<DebugPanel::IMessage>();
    module.Add<DebugPanelUnityLogHandler::Message>("Ombrix.Gameplay.Match3.DebugPanelUnityLogHandler+Message")
        .Implements<DebugPanel::IMessage>();

    // DebugPanelUI::Get takes the first builder that accepts a message type. No rank is applied
    // there, so a builder placed earlier wins over a later one that accepts the same type.
    module.Add<MessageUIBuilder>("Ombrix.Gameplay.Match3.MessageUIBuilder").Abstract();
    module.Add<TextMessageUIBuilder>("Ombrix.Gameplay.Match3.TextMessageUIBuilder").Base<MessageUIBuilder>();
    module.Add<ActionMessageUIBuilder>("Ombrix.Gameplay.Match3.ActionMessageUIBuilder").Base<MessageUIBuilder>();
    module.Add<VariableMessageUIBuilder>("Ombrix.Gameplay.Match3.VariableMessageUIBuilder").Base<MessageUIBuilder>();
    module.Add<DebugPanelUnityLogHandler::Builder>("Ombrix.Gameplay.Match3.DebugPanelUnityLogHandler+Builder")
        .Base<MessageUIBuilder>();

    // The abstract base is declared as well, so that the concrete editors can name it as theirs.
    module.Add<VariableUIBuilder>("Ombrix.Gameplay.Match3.VariableUIBuilder").Abstract();
    module.Add<BoolVariableUIBuilder>("Ombrix.Gameplay.Match3.BoolVariableUIBuilder").Base<VariableUIBuilder>();
    module.Add<FloatVariableUIBuilder>("Ombrix.Gameplay.Match3.FloatVariableUIBuilder").Base<VariableUIBuilder>();
    module.Add<IntVariableUIBuilder>("Ombrix.Gameplay.Match3.IntVariableUIBuilder").Base<VariableUIBuilder>();
    module.Add<StringVariableUIBuilder>("Ombrix.Gameplay.Match3.StringVariableUIBuilder").Base<VariableUIBuilder>();
    return module;
}

}  // namespace

const brintel::utilities::Assembly& DebugPanelModule() {
    // The static runs Register once, however many callers ask; a second run would add the module
    // and its classes again.
    static const brintel::utilities::Assembly& module = Register(brintel::utilities::TypeRegistry::Instance());
    return module;
}

}  // namespace ombrix::gameplay::match3
