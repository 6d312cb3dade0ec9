#pragma once
// The view builders of the debug panel: each turns the message of an entry into a small view in
// the entry's row, taken from the panel's reserve or templates, and binds it when the view has the
// part it needs (a view without it is returned unbound). Typed variables get an editor by their
// value type; every editor first drops the actions its view carried, since views are reused for
// other entries, so that a reused view writes only to the variable it now shows.
//
// The builders and editors are declared in the panel's class-registry module, in the order the
// panel asks them.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "devtools/debug_panel/DebugPanel.h"
#include "devtools/debug_panel/DebugPanelUnityLogHandler.h"
#include "devtools/debug_panel/DebugVariable.h"
#include "match3/runtime/ui/VirtualizedScroll.h"

namespace brintel::utilities {
class TypeInfo;
}

namespace ombrix::gameplay::match3 {

class DebugPanelUI;
class MessageUI;

class MessageUIBuilder {
public:
    // A list item of the panel's scroll: one entry shown through one builder.
    class EntryUI final : public IVirtualizedScrollItem {
    public:
        EntryUI(std::shared_ptr<DebugPanel::Entry> entry, MessageUIBuilder& builder)
            : entry(std::move(entry)), builder(&builder) {}
        std::shared_ptr<DebugPanel::Entry> entry;
        MessageUIBuilder* builder;

        void SetupBody(VirtualizedScrollItemBody& body) override;
        // Every row uses the panel's one row template.
        std::string GetBodyPrefabName() override { return ""; }
    };

    virtual ~MessageUIBuilder() = default;
    // Whether the builder shows messages of that kind.
    virtual bool IsSuitableFor(const brintel::utilities::TypeInfo& messageType) const = 0;
    // The bound view for the entry's message, or null.
    virtual MessageUI* EmitMessageUI(const DebugPanel::Entry& entry) = 0;
    std::shared_ptr<EntryUI> NewEntry(std::shared_ptr<DebugPanel::Entry> entry) {
        return std::make_shared<EntryUI>(std::move(entry), *this);
    }

    DebugPanelUI* debugPanelUI = nullptr;
    // True only while the full-size display is being filled.
    bool extendMode = false;
};

class TextMessageUIBuilder final : public MessageUIBuilder {
public:
    bool IsSuitableFor(const brintel::utilities::TypeInfo& messageType) const override;
    MessageUI* EmitMessageUI(const DebugPanel::Entry& entry) override;
};

class ActionMessageUIBuilder final : public MessageUIBuilder {
public:
    bool IsSuitableFor(const brintel::utilities::TypeInfo& messageType) const override;
    MessageUI* EmitMessageUI(const DebugPanel::Entry& entry) override;
};

// Log records: the message alone in the list; full-size, the message in bold yellow, a blank
// line and the stack with every source location ("File.cpp:12") in cyan.
class DebugPanelUnityLogHandler::Builder final : public MessageUIBuilder {
public:
    bool IsSuitableFor(const brintel::utilities::TypeInfo& messageType) const override;
    MessageUI* EmitMessageUI(const DebugPanel::Entry& entry) override;
    static std::string ExtendedText(const std::string& message, const std::string& stackTrace);
};

class VariableUIBuilder {
public:
    virtual ~VariableUIBuilder() = default;
    virtual bool IsSuitableFor(std::type_index variableType) const = 0;
    // The editor for the entry's variable, or null when it is no variable of this editor's type.
    virtual MessageUI* CastAndEmitMessage(DebugPanelUI& panel, const DebugPanel::Entry& entry) = 0;
};

template <class T>
class VariableUIBuilderOf : public VariableUIBuilder {
public:
    bool IsSuitableFor(std::type_index variableType) const override {
        return variableType == std::type_index(typeid(T));
    }
    MessageUI* CastAndEmitMessage(DebugPanelUI& panel, const DebugPanel::Entry& entry) override;
    virtual MessageUI* EmitMessage(DebugPanelUI& panel, std::shared_ptr<const DebugVariableOf<T>> variable) = 0;
};

class BoolVariableUIBuilder final : public VariableUIBuilderOf<bool> {
public:
    MessageUI* EmitMessage(DebugPanelUI& panel, std::shared_ptr<const DebugVariableOf<bool>> variable) override;
};

class FloatVariableUIBuilder final : public VariableUIBuilderOf<float> {
public:
    MessageUI* EmitMessage(DebugPanelUI& panel, std::shared_ptr<const DebugVariableOf<float>> variable) override;
};

class IntVariableUIBuilder final : public VariableUIBuilderOf<int> {
public:
    MessageUI* EmitMessage(DebugPanelUI& panel, std::shared_ptr<const DebugVariableOf<int>> variable) override;
};

class StringVariableUIBuilder final : public VariableUIBuilderOf<std::string> {
public:
    MessageUI* EmitMessage(DebugPanelUI& panel, std::shared_ptr<const DebugVariableOf<std::string>> variable) override;
};

class VariableMessageUIBuilder final : public MessageUIBuilder {
public:
    bool IsSuitableFor(const brintel::utilities::TypeInfo& messageType) const override;
    MessageUI* EmitMessageUI(const DebugPanel::Entry& entry) override;
    // The editor for a variable type, or null; one instance of every editor, made at first use.
    static VariableUIBuilder* Get(std::type_index variableType);

private:
    static std::vector<std::shared_ptr<VariableUIBuilder>>& all();
    static std::unordered_map<std::type_index, VariableUIBuilder*>& byType();
};

}  // namespace ombrix::gameplay::match3
