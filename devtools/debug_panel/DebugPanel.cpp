/*
 * Keeps the posted debug values in one shared State: a table of entries by hash, the same entries
 * listed by group, the listeners, the message prototypes and three events. Log finds or files an
 * entry, offers the value to its present message and, when that refuses, asks the prototypes in
 * rank order for a new one. The table and the group lists share the Entry objects, so a removal
 * has to take an entry out of both. Removing and clearing raise no event, so a view that does
 * either must refresh itself.
 */
#include "devtools/debug_panel/DebugPanel.h"

#include <algorithm>
#include <stdexcept>

#include "core/utilities/Utils.h"
#include "devtools/debug_panel/DebugPanelModule.h"
#include "foundation/common/OmbUtil.h"

namespace ombrix::gameplay::match3 {

namespace {

// The length the panel measures a text by: UTF-16 units, as its views count characters.
size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes (10xxxxxx) add nothing, because their lead byte was already counted:
        // "é" is C3 A9, so C3 gives 1 and A9 is skipped.
        if ((byte & 0xC0) == 0x80) continue;
        // A lead byte of F0 or more starts a four-byte character, which UTF-16 writes as a
        // surrogate pair and so counts 2; shorter sequences count 1.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

const platform::Color DebugPanel::errorColor{1.0f, 0.5f, 0.5f, 1.0f};
const platform::Color DebugPanel::systemColor{0.5f, 1.0f, 0.5f, 1.0f};
const platform::Color DebugPanel::warningColor{1.0f, 1.0f, 0.3f, 1.0f};
const platform::Color DebugPanel::logColor{0.5f, 1.0f, 1.0f, 1.0f};
const platform::Color DebugPanel::untitledColor{0.8f, 0.8f, 0.8f, 1.0f};
const platform::Color DebugPanel::defaultColor{1.0f, 1.0f, 1.0f, 1.0f};

struct DebugPanel::State {
    platform::InsertionMap<int32_t, std::shared_ptr<Entry>> entries;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> groups;
    std::vector<const void*> listeners;
    std::vector<std::shared_ptr<IMessage>> baseMessages;
    platform::Event<> onLog;
    platform::Event<const std::shared_ptr<Entry>&> onNewEntry;
    platform::Event<const std::shared_ptr<Entry>&> onNewMessage;
};

DebugPanel::State& DebugPanel::state() {
    // Built at the first call, so whichever method runs first finds it ready.
    static State state;
    return state;
}

std::shared_ptr<DebugPanel::IMessage> DebugPanel::NullMessage::TryToEmitFor(const DebugValue& value) const {
    return value.missing() ? std::make_shared<NullMessage>() : nullptr;
}

std::shared_ptr<DebugPanel::IMessage> DebugPanel::TextMessage::TryToEmitFor(const DebugValue& value) const {
    const auto* text = value.as<std::string>();
    if (!text) return nullptr;
    auto message = std::make_shared<TextMessage>();
    message->Value = *text;
    return message;
}

// The limit itself is not enough: 20 units are not extendable, 21 are.
bool DebugPanel::TextMessage::IsExtendable() const { return Utf16Length(Value) > ExtendableLength; }

std::shared_ptr<DebugPanel::IMessage> DebugPanel::ActionMessage::TryToEmitFor(const DebugValue& value) const {
    const auto* action = value.as<DebugValue::Action>();
    if (!action) return nullptr;
    auto message = std::make_shared<ActionMessage>();
    message->Value = *action;
    return message;
}

void DebugPanel::OtherMessage::Set(const DebugValue& value) {
    text = value.text();
    type = value.type();
}

// Takes whatever it is offered, even a missing value. Its rank, the highest int, is what lets the
// more exact kinds answer first.
std::shared_ptr<DebugPanel::IMessage> DebugPanel::OtherMessage::TryToEmitFor(const DebugValue& value) const {
    auto message = std::make_shared<OtherMessage>();
    message->Set(value);
    return message;
}

bool DebugPanel::OtherMessage::Update(const DebugValue& value) {
    // Refusing a missing value or another type sends Log to NewMessage, where a better fitting
    // kind may take over.
    if (value.missing() || value.type() != type) return false;
    text = value.text();
    return true;
}

bool DebugPanel::OtherMessage::IsExtendable() const { return Utf16Length(text) > ExtendableLength; }

// Works on unsigned numbers, where overflow wraps as the hash needs, and turns signed at the end:
// "a" gives E40C292C, which is returned as -468965076.
int32_t DebugPanel::TextHash(std::string_view text) {
    if (text.empty()) return 0;
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

int32_t DebugPanel::Hash(std::string_view name, std::string_view group) {
    // The product is taken before the xor, so name and group weigh differently and swapping them
    // normally gives another hash. An empty name would leave just the group's hash.
    const auto combined = static_cast<uint32_t>(TextHash(name)) * 397u ^ static_cast<uint32_t>(TextHash(group));
    return static_cast<int32_t>(combined);
}

const std::vector<std::shared_ptr<DebugPanel::IMessage>>& DebugPanel::BaseMessages() {
    auto& prototypes = state().baseMessages;
    if (!prototypes.empty()) return prototypes;
    namespace bu = brintel::utilities;
    // The kinds must be registered before the scan below, or it would not find them.
    DebugPanelModule();
    for (const bu::TypeInfo* type : bu::Utils::FindInheritorTypes<IMessage>(true, true)) {
        if (!bu::Utils::IsInstanceReadyType(type) || type->IsGenericTypeDefinition()) continue;
        if (auto prototype = type->Create<IMessage>()) prototypes.push_back(std::move(prototype));
    }
    // The sort must be stable: TextMessage and ActionMessage both rank 1, and their registry order
    // has to survive.
    std::stable_sort(prototypes.begin(), prototypes.end(),
                     [](const auto& a, const auto& b) { return a->CastPriority() < b->CastPriority(); });
    return prototypes;
}

// The first prototype that takes the value ends the search. Null means that no kind took it; the
// entry then stays without a message, and the next post tries again.
std::shared_ptr<DebugPanel::IMessage> DebugPanel::NewMessage(const DebugValue& value) {
    for (const auto& prototype : BaseMessages())
        if (auto message = prototype->TryToEmitFor(value)) return message;
    return nullptr;
}

void DebugPanel::Log(const std::string& name, const std::string& group, const DebugValue& value) {
    if (!ombrix::utilities::common::OmbUtil::IsEditorOrDevBuild()) return;
    if (name.empty()) throw std::invalid_argument("name");
    // The replacement comes before the hash, so a post with no group and a post to "Untitled"
    // reach the same entry.
    const std::string filed = group.empty() ? UntitledGroup : group;
    auto& s = state();
    const int32_t hash = Hash(name, filed);
    std::shared_ptr<Entry> entry;
    if (auto* known = s.entries.tryGet(hash)) {
        entry = *known;
    } else {
        entry = std::make_shared<Entry>(Entry{name, filed, hash, nullptr});
        s.entries.add(hash, entry);
        s.groups[filed].push_back(entry);
        // A new entry has no message yet at this point, so a handler must not count on
        // entry->message.
        s.onNewEntry.raise(entry);
    }
    // Posting "a" and then "b" under one name keeps the TextMessage and changes its Value; posting
    // an action next is refused by Update and replaces the message.
    if (!entry->message || !entry->message->Update(value)) {
        entry->message = NewMessage(value);
        s.onNewMessage.raise(entry);
    }
    s.onLog.raise();
}

void DebugPanel::RemoveEntry(const std::string& name, const std::string& group) {
    auto& s = state();
    const int32_t hash = Hash(name, group);
    auto* known = s.entries.tryGet(hash);
    if (!known) return;
    // Holds the entry for the rest of the method, since the erase below drops the table's share
    // and `known` points into that table.
    const std::shared_ptr<Entry> entry = *known;
    s.entries.erase(hash);
    const auto list = s.groups.find(entry->group);
    if (list == s.groups.end()) return;
    auto& entries = list->second;
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
}

void DebugPanel::RemoveGroup(const std::string& group) {
    auto& s = state();
    const auto list = s.groups.find(group);
    if (list == s.groups.end()) return;
    // The group's list supplies the hashes, so the table is cleaned before the list goes.
    for (const auto& entry : list->second) s.entries.erase(entry->hash);
    s.groups.erase(list);
}

void DebugPanel::Clear() {
    auto& s = state();
    s.entries.clear();
    s.groups.clear();
}

std::vector<std::shared_ptr<DebugPanel::Entry>> DebugPanel::GetEntries() { return state().entries.values(); }

std::vector<std::shared_ptr<DebugPanel::Entry>> DebugPanel::GetEntries(const std::string& group) {
    const auto& groups = state().groups;
    const auto list = groups.find(group);
    return list == groups.end() ? std::vector<std::shared_ptr<Entry>>{} : list->second;
}

void DebugPanel::AddListener(const void* listener) {
    auto& listeners = state().listeners;
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void DebugPanel::RemoveListener(const void* listener) {
    auto& listeners = state().listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

bool DebugPanel::IsActive() { return !state().listeners.empty(); }

platform::Color DebugPanel::GroupToColor(const std::string& name) {
    // Names are matched exactly, case included: "Error" is red, "error" gets the default colour.
    if (name == "Error" || name == "Exception") return errorColor;
    if (name == "System") return systemColor;
    if (name == "Warning") return warningColor;
    if (name == "Log") return logColor;
    if (name == UntitledGroup) return untitledColor;
    return defaultColor;
}

platform::Event<>& DebugPanel::onLog() { return state().onLog; }
platform::Event<const std::shared_ptr<DebugPanel::Entry>&>& DebugPanel::onNewEntry() { return state().onNewEntry; }
platform::Event<const std::shared_ptr<DebugPanel::Entry>&>& DebugPanel::onNewMessage() { return state().onNewMessage; }

}  // namespace ombrix::gameplay::match3
