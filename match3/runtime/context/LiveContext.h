#pragma once
// The typed registry a space or a board keeps: its live items (found by type, in the order
// they joined, an item joining after a removal taking the most recently freed place) and its
// services ("arguments", one per exact type).
//
// Items are shared: the context keeps its items alive while they are in it. An item owned
// elsewhere (a scene component) joins through Unowned() and must leave before it dies.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/ILiveContexted.h"
#include "platform/base/Event.h"
#include "platform/base/InsertionMap.h"
#include "platform/routine/IEnumerator.h"

namespace ombrix::gameplay::match3 {

class LiveContext : public std::enable_shared_from_this<LiveContext> {
public:
    using Item = std::shared_ptr<ILiveContexted>;

    // A service handed to the context at construction, keyed by its run-time type.
    struct Argument {
        std::type_index type;
        std::shared_ptr<void> value;  // points at the object of exactly `type`
        const void* identity;

        template <class T>
        static Argument Of(const std::shared_ptr<T>& value) {
            if (!value) throw std::invalid_argument("value");
            return Argument{std::type_index(typeid(*value)), MostDerived(value), IdentityOf(value.get())};
        }
    };

    static std::shared_ptr<LiveContext> Create(std::string name, std::vector<Argument> arguments = {});
    LiveContext(const LiveContext&) = delete;
    LiveContext& operator=(const LiveContext&) = delete;
    ~LiveContext();

    // A shared pointer that does not own: for items whose owner is elsewhere.
    static Item Unowned(ILiveContexted& item) {
        return Item(&item, [](ILiveContexted*) {});
    }

    const std::string& Name() const { return name; }

    // False when the item is already in the set. Otherwise sets its context, initializes it
    // when asked (before searches and catchers can see it), inserts it and raises onAdd.
    bool Add(const Item& item, bool initialize = true);
    void Remove(const ILiveContexted* item);
    bool Contains(const ILiveContexted* item) const;
    // Leaves the list of contexts, kills every item still in it and drops the arguments.
    void Destroy();

    // Stores the value under the key type, replacing an earlier one. The value must be a Key
    // (SetArgument<A>(value) with a value of static type A is the typed form).
    template <class Key, class V>
    void SetArgument(const std::shared_ptr<V>& value) {
        if (!value) throw std::invalid_argument("value");
        std::shared_ptr<Key> keyed;
        if constexpr (std::is_convertible_v<V*, Key*>) {
            keyed = value;
        } else if constexpr (std::is_polymorphic_v<V> && std::is_polymorphic_v<Key>) {
            keyed = std::dynamic_pointer_cast<Key>(value);
        }
        if (!keyed) throw std::invalid_argument("Type of the Value is not instance of keyType");
        putArgument(std::type_index(typeid(Key)), keyed, IdentityOf(value.get()));
    }
    // Drops every entry whose value is this very object.
    template <class T>
    void RemoveArgument(const std::shared_ptr<T>& value) {
        if (value) removeArgument(IdentityOf(value.get()));
    }
    // The value stored under exactly type A, or null. A value stored under a type derived from
    // A is not found.
    template <class A>
    std::shared_ptr<A> GetArgument() const {
        const auto* entry = arguments.tryGet(std::type_index(typeid(A)));
        return entry ? std::static_pointer_cast<A>(entry->value) : nullptr;
    }
    std::vector<std::shared_ptr<void>> GetAllArguments() const;

    // Items of type T (derived types and interfaces count) in set order, that `original` (when
    // given) counts as its equal and `condition` (when given) accepts.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAll(const std::function<bool(const T&)>& condition = nullptr,
                                           const ILiveContexted* original = nullptr) const {
        const auto& entries = IndexOf<T>().entries;
        std::vector<std::shared_ptr<T>> found;
        found.reserve(entries.size());
        if (!original) {
            for (const auto& entry : entries) found.push_back(Shared<T>(entry));
        } else {
            for (const auto& entry : entries)
                if (original->EqualContent(entry.item)) found.push_back(Shared<T>(entry));
        }
        // The condition may change the set: it sees the list as it stood.
        if (condition) std::erase_if(found, [&condition](const std::shared_ptr<T>& item) { return !condition(*item); });
        return found;
    }
    // Calls `visit(T&)` for each item of type T in set order, as GetAll lists them, without
    // taking a share of any; a visitor that answers a bool stops the walk by answering false.
    // The visitor must not add items to the context or remove them.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& entry : IndexOf<T>().entries) {
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, T&>, bool>) {
                if (!visit(*static_cast<T*>(entry.typed))) return;
            } else {
                visit(*static_cast<T*>(entry.typed));
            }
        }
    }
    template <class T>
    std::shared_ptr<T> Get(const std::function<bool(const T&)>& condition = nullptr,
                           const ILiveContexted* original = nullptr) const {
        const auto& entries = IndexOf<T>().entries;
        if (entries.empty()) return nullptr;
        if (!condition && !original) return Shared<T>(entries.front());
        for (const auto& item : GetAll<T>(nullptr, original))
            if (!condition || condition(*item)) return item;
        return nullptr;
    }
    template <class T>
    int Count(const std::function<bool(const T&)>& condition = nullptr,
              const ILiveContexted* original = nullptr) const {
        return static_cast<int>(GetAll<T>(condition, original).size());
    }
    template <class T>
    bool Contains(const std::function<bool(const T&)>& condition = nullptr,
                  const ILiveContexted* original = nullptr) const {
        return Get<T>(condition, original) != nullptr;
    }
    template <class T>
    bool SetupItem(std::shared_ptr<T>& out, const std::function<bool(const T&)>& condition = nullptr) const {
        out = Get<T>(condition);
        return out != nullptr;
    }

    // With an item of type I present: calls the handler with the first one and answers null.
    // Otherwise answers a wait that ends when the first I joins; the handler runs inside the
    // Add that brings it, once the set already holds it.
    template <class I>
    platform::Enumerator Catch(std::function<void(const std::shared_ptr<I>&)> handler) {
        if (auto found = Get<I>()) {
            if (handler) handler(found);
            return nullptr;
        }
        return Wait<I>([handler](const std::shared_ptr<I>& item) {
            if (handler) handler(item);
            return true;
        });
    }
    // Offers the items of type I to the filter; null at the first one it accepts. Otherwise a
    // wait that ends when an I joins that the filter accepts.
    template <class I>
    platform::Enumerator CatchWhere(std::function<bool(const std::shared_ptr<I>&)> filter) {
        for (const auto& found : GetAll<I>())
            if (filter(found)) return nullptr;
        return Wait<I>(std::move(filter));
    }
    // The handler for every item of type I, now and whenever one joins, for the context's life.
    template <class I>
    void CatchAll(std::function<void(const std::shared_ptr<I>&)> handler) {
        for (const auto& found : GetAll<I>()) handler(found);
        onAdd
            .connect([handler](const Item& item) {
                if (auto typed = CachedPointerCast<I>(item)) handler(typed);
            })
            .release();
    }

    // Moved by every add and removal, and by the items of the set when they change (see
    // GameEntity::BoardChanged).
    const std::shared_ptr<BoardVersion>& version() const { return version_; }

    // The items in set order.
    std::vector<Item> Snapshot() const;
    size_t Size() const { return all.size(); }

    // Every context constructed and not yet destroyed, in construction order; the first is the
    // "Global" context.
    static std::vector<std::shared_ptr<LiveContext>> Contexts();
    static const std::shared_ptr<LiveContext>& GlobalContext();

    platform::Event<const Item&> onAdd;
    platform::Event<const Item&> onRemove;

private:
    struct ArgumentEntry {
        std::shared_ptr<void> value;
        const void* identity = nullptr;
    };

    explicit LiveContext(std::string name);

    template <class T>
    static std::shared_ptr<void> MostDerived(const std::shared_ptr<T>& value) {
        if constexpr (std::is_polymorphic_v<T>)
            return std::shared_ptr<void>(value, dynamic_cast<void*>(value.get()));
        else
            return value;
    }
    template <class T>
    static const void* IdentityOf(T* value) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(value);
        else
            return value;
    }
    // The items of one searched type, in set order. Each search type gets its index on its
    // first search; from then on Add and Remove keep it, so a search casts nothing.
    // Plain pointers, so that filing an item among the older ones moves its neighbours as bytes:
    // the set holds the item, and a search shares the set's handle.
    struct TypedEntry {
        size_t place;                // the item's place in the set, which orders the index
        const ILiveContexted* item;  // the item as the set holds it
        void* typed;                 // the item as the searched type
    };
    template <class T>
    std::shared_ptr<T> Shared(const TypedEntry& entry) const {
        return std::shared_ptr<T>(all.atSlot(entry.place)->second, static_cast<T*>(entry.typed));
    }
    struct TypeIndex {
        std::shared_ptr<void> (*cast)(const Item&) = nullptr;  // null for an item of another type
        std::vector<TypedEntry> entries;
    };
    // A small number per searched type, so the indexes sit in a vector and not behind a hash of
    // type names.
    static size_t NextSearchType();
    template <class T>
    static size_t SearchType() {
        static const size_t number = NextSearchType();
        return number;
    }
    template <class T>
    static std::shared_ptr<void> CastTo(const Item& item) {
        return CachedPointerCast<T>(item);
    }
    template <class T>
    const TypeIndex& IndexOf() const {
        const size_t number = SearchType<T>();
        if (number >= indexes.size()) indexes.resize(number + 1);
        TypeIndex& index = indexes[number];
        if (!index.cast) BuildIndex(index, &CastTo<T>);
        return index;
    }
    void BuildIndex(TypeIndex& index, std::shared_ptr<void> (*cast)(const Item&)) const;
    void IndexAdded(const Item& item, size_t place);
    void IndexRemoved(size_t place);

    // The built indexes the items of one class belong to, by the table the items start with: an
    // index built since the class was last asked is asked of the next item of the class that
    // joins, so that an item joining or leaving touches only its own indexes and not every one
    // the context has.
    struct Membership {
        size_t builds = 0;  // how many of the built indexes, in the order they were built, it has asked
        struct In {
            size_t number;          // the search type's index
            std::ptrdiff_t offset;  // where the search type's part of the item sits
        };
        std::vector<In> indexes;
    };
    const Membership& MembershipOf(const Item& item, const void* table);

    template <class I>
    platform::Enumerator Wait(std::function<bool(const std::shared_ptr<I>&)> accept) {
        auto wait = std::make_shared<CatchWait>();
        // The listener keeps the catch alive, so a caller that does not wait still gets its
        // handler called.
        wait->connection = onAdd.connect([wait, accept](const Item& item) {
            auto typed = CachedPointerCast<I>(item);
            if (!typed || !wait->waiting) return;
            if (!accept(typed)) return;
            wait->waiting = false;
            wait->connection.disconnect();
        });
        return wait;
    }

    // The wait a catch answers: keeps waiting while its flag is set.
    struct CatchWait final : platform::IEnumerator {
        bool waiting = true;
        platform::Connection connection;
        bool MoveNext() override { return waiting; }
    };

    void putArgument(std::type_index type, std::shared_ptr<void> value, const void* identity);
    void removeArgument(const void* identity);

    std::string name;
    platform::InsertionMap<const ILiveContexted*, Item> all;
    platform::InsertionMap<std::type_index, ArgumentEntry> arguments;
    mutable std::vector<TypeIndex> indexes;
    mutable std::vector<size_t> built_;  // the numbers of the built indexes, in the order they were built
    std::unordered_map<const void*, Membership> memberships_;
    std::vector<const void*> joinedWith_;  // by place: the table its item started with when it joined
    std::shared_ptr<BoardVersion> version_ =
        std::make_shared<BoardVersion>();  // by search type number; an unset cast is unbuilt
};

}  // namespace ombrix::gameplay::match3
