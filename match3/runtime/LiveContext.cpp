/*
 * Holds the items and typed arguments of a context, and a process-wide registry of contexts. Items
 * sit in a table with reusable places, and a lookup maps each address to its place, so the two
 * must change together. Add gives an item its context and may initialize it before filing it;
 * Destroy kills the items but does not itself empty their table.
 */
#include "match3/runtime/LiveContext.h"

#include <algorithm>

namespace ombrix::gameplay::match3 {

namespace {
// Contexts are registered by address; each unregisters itself when destroyed or deleted.
std::vector<LiveContext*>& registry() {
    static std::vector<LiveContext*> contexts;
    return contexts;
}
}  // namespace

LiveContext::LiveContext(std::string name_) : name(std::move(name_)) {}

LiveContext::~LiveContext() { std::erase(registry(), this); }

const std::shared_ptr<LiveContext>& LiveContext::GlobalContext() {
    // The registry's vector is created inside this initializer or earlier, so it is destroyed
    // after the global context, whose destructor still has to erase itself from it.
    static const std::shared_ptr<LiveContext> global = [] {
        std::shared_ptr<LiveContext> context(new LiveContext("Global"));
        registry().insert(registry().begin(), context.get());
        return context;
    }();
    return global;
}

std::shared_ptr<LiveContext> LiveContext::Create(std::string name, std::vector<Argument> arguments) {
    GlobalContext();  // the global context is always the first of the list
    std::shared_ptr<LiveContext> context(new LiveContext(std::move(name)));
    for (auto& argument : arguments) {
        // The first argument of a type wins here, whereas putArgument on a type already present
        // replaces its value.
        const bool known = std::any_of(context->arguments.begin(), context->arguments.end(),
                                       [&](const ArgumentEntry& e) { return e.type == argument.type; });
        if (!known) context->putArgument(argument.type, std::move(argument.value), argument.identity);
    }
    registry().push_back(context.get());
    return context;
}

std::vector<std::shared_ptr<LiveContext>> LiveContext::Contexts() {
    GlobalContext();
    std::vector<std::shared_ptr<LiveContext>> contexts;
    for (auto* context : registry())
        if (auto shared = context->weak_from_this().lock()) contexts.push_back(std::move(shared));
    return contexts;
}

bool LiveContext::Add(const Item& item, bool initialize) {
    if (!item || lookup.contains(item.get())) return false;
    // Set before Initialize, so the item can already reach its context there.
    item->SetContext(shared_from_this());
    if (initialize) item->Initialize();
    // Initialize may have added the item itself.
    if (lookup.contains(item.get())) return false;
    size_t index;
    if (!freed.empty()) {
        // The place freed last is taken first: after removals at 2 and then 5 the next item lands
        // at 5. Snapshot therefore follows places, not the order of adding.
        index = freed.back();
        freed.pop_back();
        all[index] = Slot{item, true};
    } else {
        index = all.size();
        all.push_back(Slot{item, true});
    }
    lookup.emplace(item.get(), index);
    onAdd.raise(item);
    return true;
}

void LiveContext::Remove(const ILiveContexted* item) {
    const auto found = lookup.find(item);
    if (found == lookup.end()) return;
    const size_t index = found->second;
    // Lookup and place are cleared before the notice, so a listener finds the item gone and may
    // add another, even into the same place.
    lookup.erase(found);
    // Kept alive until the listeners have seen it.
    const Item removed = std::move(all[index].item);
    all[index] = Slot{};
    freed.push_back(index);
    onRemove.raise(removed);
}

bool LiveContext::Contains(const ILiveContexted* item) const { return lookup.contains(item); }

std::vector<LiveContext::Item> LiveContext::Snapshot() const {
    std::vector<Item> items;
    items.reserve(lookup.size());
    for (const auto& slot : all)
        if (slot.used) items.push_back(slot.item);
    return items;
}

void LiveContext::Destroy() {
    std::erase(registry(), this);
    // Walks a copy, because Kill may call Remove and change the table during the loop.
    for (const auto& item : Snapshot()) item->Kill();
    arguments.clear();
    freedArguments.clear();
}

void LiveContext::putArgument(std::type_index type, std::shared_ptr<void> value, const void* identity) {
    for (auto& entry : arguments) {
        if (entry.used && entry.type == type) {
            entry.value = std::move(value);
            entry.identity = identity;
            return;
        }
    }
    ArgumentEntry entry{type, std::move(value), identity, true};
    if (!freedArguments.empty()) {
        arguments[freedArguments.back()] = std::move(entry);
        freedArguments.pop_back();
    } else {
        arguments.push_back(std::move(entry));
    }
}

void LiveContext::removeArgument(const void* identity) {
    if (arguments.empty()) return;
    // Rebuilt in table order without the value's entries, as a fresh table (no freed places).
    std::vector<ArgumentEntry> kept;
    // A value filed under several types loses all those entries, since the match is by identity
    // and not by type.
    for (auto& entry : arguments)
        if (entry.used && entry.identity != identity) kept.push_back(std::move(entry));
    arguments = std::move(kept);
    // The old indices would name wrong entries, or none, in the rebuilt table.
    freedArguments.clear();
}

std::vector<std::shared_ptr<void>> LiveContext::GetAllArguments() const {
    std::vector<std::shared_ptr<void>> values;
    for (const auto& entry : arguments)
        if (entry.used) values.push_back(entry.value);
    return values;
}

}  // namespace ombrix::gameplay::match3
