/*
 * Binds debug panel entries to reusable views, with a second dispatch for typed variables. A
 * scroll row passes its entry and builder to the panel; a builder asks the panel for a view by
 * name, then fills it from the entry's message after checking the message's run-time type. For a
 * variable, the value type picks an editor from a cached table, and that editor connects the
 * control to the variable's getter and setter. Controls are set up in a fixed order: old listeners
 * out, current value in, new listener last.
 */
#include "devtools/debug_panel/MessageUIBuilders.h"

#include <charconv>
#include <regex>
#include <typeinfo>

#include <fmt/format.h>

#include "core/geometry/QMath.h"
#include "core/utilities/TypeRegistry.h"
#include "core/utilities/Utils.h"
#include "devtools/debug_panel/DebugPanelModule.h"
#include "devtools/debug_panel/DebugPanelUI.h"
#include "devtools/debug_panel/DebugVariableMessage.h"
#include "match3/runtime/ui/RichTextString.h"

namespace ombrix::gameplay::match3 {

namespace bu = brintel::utilities;

namespace {

// Calls DebugPanelModule before the lookup, and throws for an unknown class, so callers get a
// valid reference whose address they can compare.
const bu::TypeInfo& Registered(const std::type_info& type) {
    DebugPanelModule();
    const bu::TypeInfo* info = bu::TypeRegistry::Instance().Find(std::type_index(type));
    if (!info) throw std::logic_error(std::string("debug panel class is not registered: ") + type.name());
    return *info;
}

// The npos test covers text that is empty or all whitespace. Otherwise both ends exist: for " a
// b\n", first is 1 and last is 3, so three characters, "a b", are kept.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Gives the shortest text that reads back as the same float, so 0.1f shows as "0.1" and
// ParseNumber restores it exactly.
std::string NumberText(float value) { return fmt::format("{}", value); }
std::string NumberText(int value) { return fmt::format("{}", value); }

template <class N>
bool ParseNumber(const std::string& text, N& value) {
    // The whole text must be one number in range: "12a" stops before the end, and "3000000000"
    // overflows an int. Since "12a" still leaves 12 in `value`, callers may use it only when the
    // result is true.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

// Colour parts run from 0 to 1: 0.92156863 is 235/255 and 0.015686275 is 4/255.
constexpr platform::Color RecordTitleColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr platform::Color SourceLocationColor{0.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void MessageUIBuilder::EntryUI::SetupBody(VirtualizedScrollItemBody& body) {
    // Every row of the panel is made from its row template; any other body is not the panel's.
    if (typeid(body) != typeid(DebugPanelEntryUI) || !builder->debugPanelUI) return;
    auto& row = static_cast<DebugPanelEntryUI&>(body);
    row.Setup(*entry);
    if (platform::Button* more = row.moreButton.get()) {
        const bool extendable = entry->message && entry->message->IsExtendable();
        more->gameObject().setActive(extendable);
        // Cleared even when the entry cannot be extended, so a row set up before for another entry
        // does not keep that entry's click action.
        more->onClick.RemoveAllListeners();
        if (extendable) {
            // The builder is the panel's own: it lives as long as the panel does.
            platform::Ref<DebugPanelUI> panel(builder->debugPanelUI);
            // The listener shares ownership of the entry, so a click still has it after the list
            // lets it go; the panel is only referenced and is tested at click time.
            more->onClick.AddListener([panel, shown = entry, b = builder] {
                if (panel) panel->Extend(shown, *b);
            });
        }
    }
    builder->debugPanelUI->FillRow(row, entry, *builder);
}

// Compares the addresses of registry entries, so just these three exact classes match, not classes
// derived from them.
bool TextMessageUIBuilder::IsSuitableFor(const bu::TypeInfo& messageType) const {
    return &messageType == &Registered(typeid(DebugPanel::TextMessage)) ||
           &messageType == &Registered(typeid(DebugPanel::OtherMessage)) ||
           &messageType == &Registered(typeid(DebugPanel::NullMessage));
}

MessageUI* TextMessageUIBuilder::EmitMessageUI(const DebugPanel::Entry& entry) {
    MessageUI* view = debugPanelUI->EmitMessageUI("TextMessageUI");
    if (!view || !view->text) return view;
    view->text->setColor(DebugPanel::GroupToColor(entry.group));
    const DebugPanel::IMessage* message = entry.message.get();
    // Stays empty for a message of another kind or none, and is assigned below all the same, so
    // the view's former text never remains. The exact typeid tests are what make the static casts
    // valid.
    std::string shown;
    if (message && typeid(*message) == typeid(DebugPanel::TextMessage))
        shown = static_cast<const DebugPanel::TextMessage&>(*message).Value;
    else if (message && typeid(*message) == typeid(DebugPanel::OtherMessage))
        shown = static_cast<const DebugPanel::OtherMessage&>(*message).text;
    else if (message && typeid(*message) == typeid(DebugPanel::NullMessage))
        shown = "null";
    view->text->text = shown;
    return view;
}

bool ActionMessageUIBuilder::IsSuitableFor(const bu::TypeInfo& messageType) const {
    return &messageType == &Registered(typeid(DebugPanel::ActionMessage));
}

MessageUI* ActionMessageUIBuilder::EmitMessageUI(const DebugPanel::Entry& entry) {
    MessageUI* view = debugPanelUI->EmitMessageUI("ActionMessageUI");
    if (!view || !view->button) return view;
    view->button->onClick.RemoveAllListeners();
    const auto* message = entry.message.get();
    if (message && typeid(*message) == typeid(DebugPanel::ActionMessage)) {
        // Copies the action, so the button does not depend on the message staying alive. An empty
        // function is not connected, because calling one throws std::bad_function_call.
        const auto action = static_cast<const DebugPanel::ActionMessage&>(*message).Value;
        if (action) view->button->onClick.AddListener(action);
    }
    return view;
}

bool DebugPanelUnityLogHandler::Builder::IsSuitableFor(const bu::TypeInfo& messageType) const {
    return &messageType == &Registered(typeid(DebugPanelUnityLogHandler::Message));
}

std::string DebugPanelUnityLogHandler::Builder::ExtendedText(const std::string& message,
                                                             const std::string& stackTrace) {
    // Compiled once, on first use. The name part admits no slash or dot, so in "src/Board.cpp:42"
    // only "Board.cpp:42" is matched.
    static const std::regex sourceLocation(R"([\w\-]+\.(cpp|h|cs):\d+)");
    std::string stack;
    auto at = stackTrace.cbegin();
    // `at` marks the end of the text already copied: each pass appends the plain stretch before a
    // match, then the coloured match, and moves `at` past it.
    for (std::sregex_iterator match(stackTrace.begin(), stackTrace.end(), sourceLocation), end; match != end; ++match) {
        stack.append(at, (*match)[0].first);
        stack += RichTextString::Colorize((*match)[0].str(), SourceLocationColor);
        at = (*match)[0].second;
    }
    // Appends what follows the last match, or the whole stack when nothing matched.
    stack.append(at, stackTrace.cend());
    // With an empty stack the two line breaks would end the text; Trim takes them off.
    return Trim(RichTextString::Colorize(RichTextString::Bold(message), RecordTitleColor) + "\n\n" + stack);
}

MessageUI* DebugPanelUnityLogHandler::Builder::EmitMessageUI(const DebugPanel::Entry& entry) {
    MessageUI* view = debugPanelUI->EmitMessageUI("TextMessageUI");
    if (!view || !view->text) return view;
    const auto* message = entry.message.get();
    if (!message || typeid(*message) != typeid(DebugPanelUnityLogHandler::Message)) return view;
    const auto& record = static_cast<const DebugPanelUnityLogHandler::Message&>(*message).value;
    if (!record) return view;
    // Full-size text carries its own colours from ExtendedText, so it gets a white base in place
    // of the group colour.
    view->text->setColor(extendMode ? platform::Color::white() : DebugPanel::GroupToColor(entry.group));
    view->text->text = extendMode ? ExtendedText(record->message, record->stackTrace) : record->message;
    return view;
}

// Checks the message class first and the value type second, since the cast at the end is
// unchecked: a variable class that reports T must derive from DebugVariableOf<T>.
template <class T>
MessageUI* VariableUIBuilderOf<T>::CastAndEmitMessage(DebugPanelUI& panel, const DebugPanel::Entry& entry) {
    const auto* message = entry.message.get();
    if (!message || typeid(*message) != typeid(DebugVariableMessage)) return nullptr;
    const auto& variable = static_cast<const DebugVariableMessage&>(*message).variable;
    if (!variable || variable->GetVariableType() != std::type_index(typeid(T))) return nullptr;
    return EmitMessage(panel, std::static_pointer_cast<const DebugVariableOf<T>>(variable));
}

// The body of CastAndEmitMessage is in this source file and not in the header, so these
// instantiations give other files the code to link against.
template class VariableUIBuilderOf<bool>;
template class VariableUIBuilderOf<float>;
template class VariableUIBuilderOf<int>;
template class VariableUIBuilderOf<std::string>;

MessageUI* BoolVariableUIBuilder::EmitMessage(DebugPanelUI& panel,
                                              std::shared_ptr<const DebugVariableOf<bool>> variable) {
    MessageUI* view = panel.EmitMessageUI("ToggleMessageUI");
    if (!view || !view->toggle) return view;
    view->toggle->onValueChanged.RemoveAllListeners();
    // Shows the value without notifying, so that displaying a variable does not write to it. The
    // listener added next shares ownership of the variable.
    view->toggle->SetIsOnWithoutNotify(variable->Get());
    view->toggle->onValueChanged.AddListener([variable](bool on) { variable->Set(on); });
    return view;
}

MessageUI* FloatVariableUIBuilder::EmitMessage(DebugPanelUI& panel,
                                               std::shared_ptr<const DebugVariableOf<float>> variable) {
    // The range pointer is this same variable seen as its range form; it is read only during
    // setup, and the listener captures the owning pointer instead.
    if (const DebugVariableRange<float>* range = variable->AsRange()) {
        MessageUI* view = panel.EmitMessageUI("SliderMessageUI");
        if (!view || !view->slider) return view;
        platform::Slider& slider = *view->slider;
        slider.onValueChanged.RemoveAllListeners();
        slider.wholeNumbers = false;
        slider.minValue = range->min;
        slider.maxValue = range->max;
        slider.setValueWithoutNotify(variable->Get());
        platform::Ref<platform::UIText> label = view->valueText;
        if (label) label->text = NumberText(variable->Get());
        slider.onValueChanged.AddListener([variable, label](float value) {
            variable->Set(value);
            // Reads the variable back instead of printing the slider's value, so the label shows
            // what the setter kept: if it rounds 0.37 to 0.4, the label says 0.4.
            if (label) label->text = NumberText(variable->Get());
        });
        return view;
    }
    MessageUI* view = panel.EmitMessageUI("InputMessageUI");
    if (!view || !view->input) return view;
    platform::InputField& field = *view->input;
    // Both events are cleared because the float, int and string editors share "InputMessageUI" but
    // listen to different ones; a leftover listener would write to an earlier variable.
    field.onValueChanged.RemoveAllListeners();
    field.onSubmit.RemoveAllListeners();
    field.contentType = platform::InputField::ContentType::DecimalNumber;
    field.setText(NumberText(variable->Get()));
    // Writes on each change that parses: typing "-2.5" skips "-", then sets -2 and at last -2.5.
    field.onValueChanged.AddListener([variable](const std::string& text) {
        float parsed = 0.0f;
        if (ParseNumber(text, parsed)) variable->Set(parsed);
    });
    panel.WatchInput(field);
    return view;
}

MessageUI* IntVariableUIBuilder::EmitMessage(DebugPanelUI& panel,
                                             std::shared_ptr<const DebugVariableOf<int>> variable) {
    if (const DebugVariableRange<int>* range = variable->AsRange()) {
        MessageUI* view = panel.EmitMessageUI("SliderMessageUI");
        if (!view || !view->slider) return view;
        platform::Slider& slider = *view->slider;
        slider.onValueChanged.RemoveAllListeners();
        slider.wholeNumbers = true;
        slider.minValue = static_cast<float>(range->min);
        slider.maxValue = static_cast<float>(range->max);
        slider.setValueWithoutNotify(static_cast<float>(variable->Get()));
        platform::Ref<platform::UIText> label = view->valueText;
        if (label) label->text = NumberText(variable->Get());
        slider.onValueChanged.AddListener([variable, label](float value) {
            // The slider reports a float, so it is rounded: 2.9999 becomes 3, where a plain cast
            // would give 2.
            variable->Set(brintel::QMath::RoundToInt(value));
            if (label) label->text = NumberText(variable->Get());
        });
        return view;
    }
    MessageUI* view = panel.EmitMessageUI("InputMessageUI");
    if (!view || !view->input) return view;
    platform::InputField& field = *view->input;
    field.onValueChanged.RemoveAllListeners();
    field.onSubmit.RemoveAllListeners();
    field.contentType = platform::InputField::ContentType::IntegerNumber;
    field.setText(NumberText(variable->Get()));
    // Writes on submit, not while typing, so entering 120 does not pass 1 and 12 to the setter
    // first. Text that does not fit an int leaves the variable unchanged.
    field.onSubmit.AddListener([variable](const std::string& text) {
        int parsed = 0;
        if (ParseNumber(text, parsed)) variable->Set(parsed);
    });
    panel.WatchInput(field);
    return view;
}

MessageUI* StringVariableUIBuilder::EmitMessage(DebugPanelUI& panel,
                                                std::shared_ptr<const DebugVariableOf<std::string>> variable) {
    MessageUI* view = panel.EmitMessageUI("InputMessageUI");
    if (!view || !view->input) return view;
    platform::InputField& field = *view->input;
    field.onValueChanged.RemoveAllListeners();
    field.onSubmit.RemoveAllListeners();
    // Set explicitly, since a number editor may have left the reused field restricted to digits.
    // No parsing follows, so an empty text is written too.
    field.contentType = platform::InputField::ContentType::Standard;
    field.setText(variable->Get());
    field.onValueChanged.AddListener([variable](const std::string& text) { variable->Set(text); });
    panel.WatchInput(field);
    return view;
}

bool VariableMessageUIBuilder::IsSuitableFor(const bu::TypeInfo& messageType) const {
    return messageType.IsAssignableTo(Registered(typeid(DebugVariableMessage)));
}

// Null is returned for a message of another class, an empty variable or a value type without an
// editor. `debugPanelUI` must be set before a variable that has an editor is shown.
MessageUI* VariableMessageUIBuilder::EmitMessageUI(const DebugPanel::Entry& entry) {
    const auto* message = entry.message.get();
    if (!message || typeid(*message) != typeid(DebugVariableMessage)) return nullptr;
    const auto& variable = static_cast<const DebugVariableMessage&>(*message).variable;
    if (!variable) return nullptr;
    VariableUIBuilder* editor = Get(variable->GetVariableType());
    return editor ? editor->CastAndEmitMessage(*debugPanelUI, entry) : nullptr;
}

// Built once and kept for the rest of the program, which keeps the raw pointers in the byType
// table valid. Types registered after the first call are not picked up.
std::vector<std::shared_ptr<VariableUIBuilder>>& VariableMessageUIBuilder::all() {
    static std::vector<std::shared_ptr<VariableUIBuilder>> editors = [] {
        std::vector<std::shared_ptr<VariableUIBuilder>> made;
        DebugPanelModule();
        for (const bu::TypeInfo* type : bu::Utils::FindInheritorTypes<VariableUIBuilder>(true, true))
            if (bu::Utils::IsInstanceReadyType(type))
                if (auto editor = type->Create<VariableUIBuilder>()) made.push_back(std::move(editor));
        return made;
    }();
    return editors;
}

std::unordered_map<std::type_index, VariableUIBuilder*>& VariableMessageUIBuilder::byType() {
    static std::unordered_map<std::type_index, VariableUIBuilder*> table;
    return table;
}

// The first suitable editor wins. A failed search is stored as null too, so a type without an
// editor costs one walk through the list, and later calls return null straight from the table.
VariableUIBuilder* VariableMessageUIBuilder::Get(std::type_index variableType) {
    auto& table = byType();
    if (const auto known = table.find(variableType); known != table.end()) return known->second;
    VariableUIBuilder* found = nullptr;
    for (const auto& editor : all())
        if (editor->IsSuitableFor(variableType)) {
            found = editor.get();
            break;
        }
    table.emplace(variableType, found);
    return found;
}

}  // namespace ombrix::gameplay::match3
