#include "match3/runtime/context/LiveContext.h"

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
    // The first listed object of each run-time type is kept.
    for (auto& argument : arguments)
        context->arguments.tryAdd(argument.type, ArgumentEntry{std::move(argument.value), argument.identity});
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
    if (!item || all.contains(item.get())) return false;
    item->SetContext(shared_from_this());
    if (initialize) item->Initialize();
    // Initialize may have added the item itself.
    if (!all.tryAdd(item.get(), item)) return false;
    IndexAdded(item, all.find(item.get()).slot());
    version_->Bump();
    onAdd.raise(item);
    return true;
}

void LiveContext::Remove(const ILiveContexted* item) {
    Item* found = all.tryGet(item);
    if (!found) return;
    // Kept alive until the listeners have seen it.
    const Item removed = std::move(*found);
    IndexRemoved(all.find(item).slot());
    all.erase(item);
    version_->Bump();
    onRemove.raise(removed);
}

bool LiveContext::Contains(const ILiveContexted* item) const { return all.contains(item); }

std::vector<LiveContext::Item> LiveContext::Snapshot() const { return all.values(); }

void LiveContext::Destroy() {
    std::erase(registry(), this);
    for (const auto& item : Snapshot()) item->Kill();
    arguments.clear();
}

void LiveContext::putArgument(std::type_index type, std::shared_ptr<void> value, const void* identity) {
    arguments.insert_or_assign(type, ArgumentEntry{std::move(value), identity});
}

void LiveContext::removeArgument(const void* identity) {
    if (arguments.empty()) return;
    // Rebuilt in table order without the value's entries, as a fresh table (no freed places).
    platform::InsertionMap<std::type_index, ArgumentEntry> kept;
    for (const auto& [type, entry] : arguments)
        if (entry.identity != identity) kept.add(type, entry);
    arguments = std::move(kept);
}

size_t LiveContext::NextSearchType() {
    static size_t count = 0;
    return count++;
}

void LiveContext::BuildIndex(TypeIndex& index, std::shared_ptr<void> (*cast)(const Item&)) const {
    index.cast = cast;
    index.entries.clear();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (const auto typed = cast(it->second)) index.entries.push_back({it.slot(), it->second.get(), typed.get()});
}

namespace {

// Where the search type's part of the item sits, as a distance from the item's pointer.
std::ptrdiff_t DistanceOf(const void* typed, const ILiveContexted* item) {
    return reinterpret_cast<const char*>(typed) - reinterpret_cast<const char*>(item);
}

}  // namespace

void LiveContext::IndexAdded(const Item& item, size_t place) {
    const void* table = cached_cast_detail::TableOf(item.get());
    for (auto& index : indexes) {
        if (!index.cast) continue;
        void* typed = nullptr;
        if (index.lastTable == table) {
            if (!index.lastTyped) continue;
            typed = const_cast<char*>(reinterpret_cast<const char*>(item.get())) + index.lastOffset;
        } else {
            typed = index.cast(item).get();
            index.lastTable = table;
            index.lastTyped = typed != nullptr;
            index.lastOffset = typed ? DistanceOf(typed, item.get()) : 0;
            if (!typed) continue;
        }
        // A place freed by a removal sits among the older items.
        const auto at = std::lower_bound(index.entries.begin(), index.entries.end(), place,
                                         [](const TypedEntry& entry, size_t value) { return entry.place < value; });
        index.entries.insert(at, TypedEntry{place, item.get(), typed});
    }
}

void LiveContext::IndexRemoved(size_t place) {
    // Every index is searched: an item may leave while a base of it is being torn down, and then
    // starts with another table than the one it joined with.
    for (auto& index : indexes) {
        const auto at = std::lower_bound(index.entries.begin(), index.entries.end(), place,
                                         [](const TypedEntry& entry, size_t value) { return entry.place < value; });
        if (at != index.entries.end() && at->place == place) index.entries.erase(at);
    }
}

std::vector<std::shared_ptr<void>> LiveContext::GetAllArguments() const {
    std::vector<std::shared_ptr<void>> values;
    for (const auto& [type, entry] : arguments) values.push_back(entry.value);
    return values;
}

}  // namespace ombrix::gameplay::match3
