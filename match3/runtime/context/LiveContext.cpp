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

namespace {

// Where the search type's part of the item sits, as a distance from the item's pointer.
std::ptrdiff_t DistanceOf(const void* typed, const ILiveContexted* item) {
    return reinterpret_cast<const char*>(typed) - reinterpret_cast<const char*>(item);
}

}  // namespace

void LiveContext::BuildIndex(TypeIndex& index, std::shared_ptr<void> (*cast)(const Item&)) const {
    index.cast = cast;
    index.entries.clear();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (const auto typed = cast(it->second)) index.entries.push_back({it.slot(), it->second.get(), typed.get()});
    built_.push_back(static_cast<size_t>(&index - indexes.data()));
}

const LiveContext::Membership& LiveContext::MembershipOf(const Item& item, const void* table) {
    Membership& member = memberships_[table];
    // The item has just joined, whole: its casts answer for every item of its class.
    for (; member.builds < built_.size(); ++member.builds) {
        const size_t number = built_[member.builds];
        if (const auto typed = indexes[number].cast(item))
            member.indexes.push_back({number, DistanceOf(typed.get(), item.get())});
    }
    return member;
}

namespace {

template <class Entries>
auto EntryAt(Entries& entries, size_t place) {
    return std::lower_bound(entries.begin(), entries.end(), place,
                            [](const auto& entry, size_t value) { return entry.place < value; });
}

}  // namespace

void LiveContext::IndexAdded(const Item& item, size_t place) {
    const void* table = cached_cast_detail::TableOf(item.get());
    if (place >= joinedWith_.size()) joinedWith_.resize(place + 1, nullptr);
    joinedWith_[place] = table;
    for (const Membership::In& in : MembershipOf(item, table).indexes) {
        auto& entries = indexes[in.number].entries;
        void* typed = const_cast<char*>(reinterpret_cast<const char*>(item.get())) + in.offset;
        // A place freed by a removal sits among the older items.
        entries.insert(EntryAt(entries, place), TypedEntry{place, item.get(), typed});
    }
}

void LiveContext::IndexRemoved(size_t place) {
    const auto removeFrom = [place](TypeIndex& index) {
        const auto at = EntryAt(index.entries, place);
        if (at != index.entries.end() && at->place == place) index.entries.erase(at);
    };
    // The item may leave while a base of it is being torn down, and then starts with another table
    // than the one it joined with: the indexes are those of the class it joined as, and those
    // built since its class was last asked are searched.
    const void* table = place < joinedWith_.size() ? joinedWith_[place] : nullptr;
    const auto found = table != nullptr ? memberships_.find(table) : memberships_.end();
    if (found == memberships_.end()) {
        for (auto& index : indexes) removeFrom(index);
        return;
    }
    joinedWith_[place] = nullptr;
    const Membership& member = found->second;
    for (const Membership::In& in : member.indexes) removeFrom(indexes[in.number]);
    for (size_t later = member.builds; later < built_.size(); ++later) removeFrom(indexes[built_[later]]);
}

std::vector<std::shared_ptr<void>> LiveContext::GetAllArguments() const {
    std::vector<std::shared_ptr<void>> values;
    for (const auto& [type, entry] : arguments) values.push_back(entry.value);
    return values;
}

}  // namespace ombrix::gameplay::match3
