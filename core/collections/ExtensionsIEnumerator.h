#pragma once
// The collection toolbox of the board model. Its orders and tie-breaks are gameplay: shuffles
// are Sattolo cycles drawn from a QRandom, GetMax and GetMin keep the earliest element on ties,
// and the level's task queues are drained with Grab.
//
// The filters, shuffles and flatteners give a lazy Sequence: nothing runs until it is walked,
// argument failures come at the first step, and every walk starts over. Such a sequence reads an
// lvalue source in place while it is walked (keep the source alive); an rvalue source is moved
// into it. The other operations run at the call.
//
// A missing collection is a null pointer: the pointer forms below do what each operation does
// for a missing argument (a named failure, an empty result or nothing at all).
//
// Untyped sequences hold std::shared_ptr<Base> (an element is of a kind when it casts to it,
// derived classes included) or std::any (an element is of a kind when it holds exactly that
// type; a held std::vector<std::any> or Sequence<std::any> is itself a sequence).
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/Sequence.h"
#include "core/random/QRandom.h"
#include "core/utilities/DelayedAccess.h"
#include "platform/base/InsertionMap.h"
#include "platform/routine/IEnumerator.h"

namespace brintel::core {
template <class K, class V>
struct KeyValue;
}  // namespace brintel::core

namespace brintel::extensions {

// An element that may say it is the one to take when none is asked for.
class IDefault {
public:
    virtual ~IDefault() = default;
    virtual bool isDefault() const = 0;
};

namespace detail {

template <class M>
concept Dictionary = requires {
    typename M::key_type;
    typename M::mapped_type;
};

template <class R>
using Source = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<R>>>;
template <class S>
using Element = std::decay_t<decltype(*std::begin(std::declval<const S&>()))>;

template <class R>
concept Walkable = std::ranges::range<const Source<R>>;

template <class S>
constexpr bool hasPositions = std::ranges::random_access_range<const S>&& std::ranges::sized_range<const S>;

template <class S>
struct IsSequence : std::false_type {};
template <class T>
struct IsSequence<Sequence<T>> : std::true_type {};

// What a lazy operation keeps of its source: a lvalue or a pointer by address (null when
// missing), an rvalue or a Sequence (cheap to copy) by value.
template <class R>
std::shared_ptr<const Source<R>> hold(R&& source) {
    using S = Source<R>;
    if constexpr (std::is_pointer_v<std::remove_cvref_t<R>>) {
        if (source == nullptr) return nullptr;
        if constexpr (IsSequence<S>::value) return std::make_shared<const S>(*source);
        return std::shared_ptr<const S>(std::shared_ptr<const S>{}, source);
    } else if constexpr (std::is_lvalue_reference_v<R> && !IsSequence<S>::value) {
        return std::shared_ptr<const S>(std::shared_ptr<const S>{}, &source);
    } else {
        return std::make_shared<const S>(std::forward<R>(source));
    }
}

// Walks a held source one pull at a time; it begins at the first pull and moves on only when
// the next element is asked for, so an inner lazy sequence never runs ahead of the outer one.
template <class S>
class Cursor {
public:
    using E = Element<S>;
    // A missing source fails with missingName at the first pull, or is empty when it is null.
    Cursor(std::shared_ptr<const S> source, const char* missingName)
        : source_(std::move(source)), missing_(missingName) {}

    std::optional<E> next() {
        if (!started_) {
            started_ = true;
            if (!source_) {
                if (missing_ != nullptr) throw std::invalid_argument(missing_);
                return std::nullopt;
            }
            it_.emplace(std::begin(*source_));
        } else if (it_ && !atEnd()) {
            ++*it_;
        }
        if (!it_ || atEnd()) return std::nullopt;
        return E(**it_);
    }

private:
    bool atEnd() const { return *it_ == std::end(*source_); }

    std::shared_ptr<const S> source_;
    const char* missing_;
    bool started_ = false;
    std::optional<decltype(std::begin(std::declval<const S&>()))> it_;
};

// A lazy sequence that maps each pulled element of the source through step(element, emit):
// step may emit nothing (skip) or a value; errors at the first pull name missingName.
template <class Out, class R, class MakeStep>
Sequence<Out> lazily(R&& source, const char* missingName, MakeStep makeStep) {
    auto held = hold(std::forward<R>(source));
    return Sequence<Out>([held, missingName, makeStep]() -> typename Sequence<Out>::Step {
        auto cursor = std::make_shared<Cursor<Source<R>>>(held, missingName);
        auto step = makeStep();
        return [cursor, step]() mutable -> std::optional<Out> {
            while (auto e = cursor->next()) {
                if (auto out = step(*e)) return out;
            }
            return std::nullopt;
        };
    });
}

template <class E>
bool isNull(const E& e) {
    if constexpr (std::is_pointer_v<E>) {
        return e == nullptr;
    } else if constexpr (requires {
                             e.get();
                             e == nullptr;
                         }) {
        return e == nullptr;
    } else if constexpr (requires { e.has_value(); }) {
        return !e.has_value();
    } else {
        return false;
    }
}

// The kinds of untyped elements: how an element is tested for a wanted kind T, what it gives
// as that kind, and whether it is itself a sequence.
template <class T, class E>
struct Untyped;

template <class T, class B>
struct Untyped<T, std::shared_ptr<B>> {
    using Result = std::shared_ptr<T>;
    static Result as(const std::shared_ptr<B>& e) {
        if constexpr (std::is_base_of_v<T, B>) {
            return std::static_pointer_cast<T>(e);
        } else {
            return std::dynamic_pointer_cast<T>(e);
        }
    }
    static std::optional<Result> kind(const std::shared_ptr<B>& e) {
        auto r = as(e);
        if (!r) return std::nullopt;
        return r;
    }
    static std::optional<Sequence<std::shared_ptr<B>>> nested(const std::shared_ptr<B>& e) {
        if constexpr (std::is_polymorphic_v<B>) {
            if (auto s = std::dynamic_pointer_cast<const ISequence<std::shared_ptr<B>>>(e)) return s->Elements();
        }
        return std::nullopt;
    }
};

template <class T>
struct Untyped<T, std::any> {
    using Result = T;
    static std::optional<T> kind(const std::any& e) {
        if (const auto* v = std::any_cast<T>(&e)) return *v;
        return std::nullopt;
    }
    static std::optional<Sequence<std::any>> nested(const std::any& e) {
        if (const auto* s = std::any_cast<Sequence<std::any>>(&e)) return *s;
        if (const auto* v = std::any_cast<std::vector<std::any>>(&e)) {
            auto copy = std::make_shared<const std::vector<std::any>>(*v);
            return Sequence<std::any>([copy]() -> Sequence<std::any>::Step {
                auto cursor = std::make_shared<Cursor<std::vector<std::any>>>(copy, nullptr);
                return [cursor] { return cursor->next(); };
            });
        }
        return std::nullopt;
    }
};

// A routine's current value as kind T: a nested routine or an operation when T is a pointer to
// one of their kinds (derived classes included), else the plain value when it holds exactly T.
template <class T>
struct SharedOf {
    using type = void;
};
template <class P>
struct SharedOf<std::shared_ptr<P>> {
    using type = P;
};

template <class T>
std::optional<T> routineValue(const platform::Instruction& current) {
    using P = typename SharedOf<T>::type;
    if constexpr (std::is_polymorphic_v<P>) {
        if (auto r = std::dynamic_pointer_cast<P>(current.routine)) return r;
        if (auto o = std::dynamic_pointer_cast<P>(current.operation)) return o;
    }
    if (const auto* v = std::any_cast<T>(&current.value)) return *v;
    return std::nullopt;
}

template <class P>
const auto& keyOf(const P& entry) {
    if constexpr (requires { entry.key; }) {
        return entry.key;
    } else {
        return entry.first;
    }
}
template <class P>
const auto& valueOf(const P& entry) {
    if constexpr (requires { entry.value; }) {
        return entry.value;
    } else {
        return entry.second;
    }
}

}  // namespace detail

struct ExtensionsIEnumerator {
    template <class Range>
    using ElementOf = detail::Element<detail::Source<Range>>;
    template <class T, class Range>
    using KindOf = typename detail::Untyped<T, ElementOf<Range>>::Result;
    template <class Map>
    using DictionaryOf = platform::InsertionMap<typename Map::key_type, typename Map::mapped_type>;

    // The order of a shuffle of n elements: one single cycle (no element keeps its place for
    // n >= 2). With a non-empty key the order comes from a child generator made from the key,
    // so it repeats for one seed and leaves the generator as it was; without one it draws n - 1
    // numbers from the generator.
    static std::vector<size_t> ShuffleOrder(size_t n, utilities::QRandom* generator = nullptr,
                                            std::optional<std::string_view> key = std::nullopt);

    // ---- Dictionaries (any map; those made here keep insertion order) ----

    template <class Map, class K, class V>
    static void Set(Map& dictionary, const K& key, V&& value) {
        dictionary.insert_or_assign(key, std::forward<V>(value));
    }
    template <detail::Dictionary Map, class K>
    static typename Map::mapped_type Get(const Map& dictionary, const K& key) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename Map::mapped_type{} : it->second;
    }
    // The key of the first entry whose value is set and equal to the given one.
    template <detail::Dictionary Map, class V>
    static typename Map::key_type GetKey(const Map& dictionary, const V& value) {
        for (const auto& [k, v] : dictionary)
            if (!detail::isNull(v) && v == value) return k;
        return {};
    }
    template <detail::Dictionary Map, class K>
    static typename Map::mapped_type& GetAndAdd(Map& dictionary, const K& key) {
        return dictionary[key];
    }
    // Of repeated keys the last value wins; a replaced entry keeps its place.
    template <detail::Dictionary Map, class Pairs>
    static void AddPairs(Map& dictionary, const Pairs& pairs) {
        for (const auto& entry : pairs) dictionary.insert_or_assign(detail::keyOf(entry), detail::valueOf(entry));
    }
    template <detail::Dictionary Map, class Pairs>
    static void Reuse(Map& dictionary, const Pairs& pairs) {
        dictionary.clear();
        AddPairs(dictionary, pairs);
    }

    // The entries the condition refuses, in source order; the source stays as it is.
    template <detail::Dictionary Map, class Condition>
    static DictionaryOf<Map> RemoveAll(const Map& dictionary, const Condition& condition) {
        DictionaryOf<Map> out;
        for (const auto& entry : dictionary)
            if (!condition(entry)) out.add(entry.first, entry.second);
        return out;
    }
    template <detail::Dictionary Map, class Condition>
    static std::optional<DictionaryOf<Map>> RemoveAll(Map* dictionary, const Condition& condition) {
        if (dictionary == nullptr) return std::nullopt;
        return RemoveAll(*dictionary, condition);
    }

    // The same entries inserted in the order of an unkeyed sequence shuffle.
    template <detail::Dictionary Map>
    static DictionaryOf<Map> Shuffle(const Map& dictionary, utilities::QRandom* generator = nullptr) {
        std::vector<const typename Map::value_type*> entries;
        for (const auto& entry : dictionary) entries.push_back(&entry);
        DictionaryOf<Map> out;
        for (const size_t i : ShuffleOrder(entries.size(), generator)) out.add(entries[i]->first, entries[i]->second);
        return out;
    }
    template <detail::Dictionary Map>
    static std::optional<DictionaryOf<Map>> Shuffle(Map* dictionary, utilities::QRandom* generator = nullptr) {
        if (dictionary == nullptr) return std::nullopt;
        return Shuffle(*dictionary, generator);
    }

    // From KeyValue records or pairs, with Set: of repeated keys the last value wins.
    template <class Range>
    static auto ToDictionary(const Range& entries) {
        using E = ElementOf<Range>;
        using K = std::decay_t<decltype(detail::keyOf(std::declval<const E&>()))>;
        using V = std::decay_t<decltype(detail::valueOf(std::declval<const E&>()))>;
        platform::InsertionMap<K, V> out;
        for (const auto& e : entries) out.insert_or_assign(detail::keyOf(e), detail::valueOf(e));
        return out;
    }
    template <class Range, class KeyFn>
    static auto ToDictionaryKey(const Range& values, const KeyFn& key) {
        using V = ElementOf<Range>;
        platform::InsertionMap<std::decay_t<std::invoke_result_t<const KeyFn&, const V&>>, V> out;
        for (const auto& v : values) out.insert_or_assign(key(v), v);
        return out;
    }
    template <class Range, class ValueFn>
    static auto ToDictionaryValue(const Range& keys, const ValueFn& value) {
        using K = ElementOf<Range>;
        platform::InsertionMap<K, std::decay_t<std::invoke_result_t<const ValueFn&, const K&>>> out;
        for (const auto& k : keys) out.insert_or_assign(k, value(k));
        return out;
    }
    // Plain adding: two pairs whose converted keys meet are an argument error.
    template <class Range, class KeyFn>
    static auto CastKey(const Range& pairs, const KeyFn& convert) {
        using E = ElementOf<Range>;
        using K = std::decay_t<decltype(convert(detail::keyOf(std::declval<const E&>())))>;
        using V = std::decay_t<decltype(detail::valueOf(std::declval<const E&>()))>;
        platform::InsertionMap<K, V> out;
        for (const auto& e : pairs) out.add(convert(detail::keyOf(e)), detail::valueOf(e));
        return out;
    }
    template <class Range, class ValueFn>
    static auto CastValue(const Range& pairs, const ValueFn& convert) {
        using E = ElementOf<Range>;
        using K = std::decay_t<decltype(detail::keyOf(std::declval<const E&>()))>;
        using V = std::decay_t<decltype(convert(detail::valueOf(std::declval<const E&>())))>;
        platform::InsertionMap<K, V> out;
        for (const auto& e : pairs) out.add(detail::keyOf(e), convert(detail::valueOf(e)));
        return out;
    }
    // Lazily, one record per entry in enumeration order (include core/serialization/KeyValue.h for the
    // default record).
    template <template <class, class> class Record = core::KeyValue, class Map>
    static auto KeyValues(Map&& dictionary) {
        using M = detail::Source<Map>;
        using R = Record<typename M::key_type, typename M::mapped_type>;
        return detail::lazily<R>(std::forward<Map>(dictionary), nullptr, [] {
            return [](const auto& entry) -> std::optional<R> { return R(entry.first, entry.second); };
        });
    }

    // ---- Picking and testing ----

    // The first element of kind T, or the empty value of the kind.
    template <class T, class Range>
    static KindOf<T, Range> CastOne(const Range& collection) {
        for (const auto& e : collection)
            if (auto r = detail::Untyped<T, ElementOf<Range>>::kind(e)) return *r;
        return {};
    }
    template <class T, class Range>
    static KindOf<T, Range> CastOne(Range* collection) {
        if (collection == nullptr) throw std::invalid_argument("collection");
        return CastOne<T>(*collection);
    }
    template <class T, class Range>
    static KindOf<T, Range> GetElementOfType(const Range& collection) {
        return CastOne<T>(collection);
    }
    template <class T, class Range>
    static bool ContainsType(const Range& collection) {
        for (const auto& e : collection)
            if (detail::Untyped<T, ElementOf<Range>>::kind(e)) return true;
        return false;
    }

    // Whether some element is set; false for a missing sequence.
    template <class Range>
    static bool HasElements(const Range& sequence) {
        for (const auto& e : sequence)
            if (!detail::isNull(e)) return true;
        return false;
    }
    template <class Range>
    static bool HasElements(Range* sequence) {
        return sequence != nullptr && HasElements(*sequence);
    }
    template <class Collection>
    static bool IsEmpty(const Collection& collection) {
        return std::size(collection) == 0;
    }
    template <class Collection>
    static bool IsEmpty(Collection* collection) {
        return collection == nullptr || IsEmpty(*collection);
    }

    template <class Range, class Filter>
    static int32_t Count(const Range& collection, const Filter& filter) {
        int32_t n = 0;
        for (const auto& e : collection) n += filter(e) ? 1 : 0;
        return n;
    }
    template <class Range, class Filter>
    static int32_t Count(Range* collection, const Filter& filter) {
        return collection == nullptr ? 0 : Count(*collection, filter);
    }
    // The element at the index, or the empty value outside 0..count-1.
    template <class List>
        requires(!detail::Dictionary<List>)
    static typename List::value_type Get(const List& list, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= std::size(list)) return {};
        return list[static_cast<size_t>(index)];
    }
    template <class List>
        requires(!detail::Dictionary<List>)
    static typename List::value_type Get(List* list, int32_t index) {
        if (list == nullptr) throw std::invalid_argument("Collection is null");
        return Get(*list, index);
    }
    template <class Range, class T>
    static int32_t IndexOf(const Range& array, const T& value) {
        int32_t i = 0;
        for (const auto& e : array) {
            if (e == value) return i;
            ++i;
        }
        return -1;
    }

    // The earliest filter that some element other than the empty value passes decides: an
    // element equal to the empty value never counts as a match (over 0, 4 with "is zero" then
    // "is even" the answer is 4).
    template <class Range, class... Filters>
    static ElementOf<Range> FirstOrDefaultFiltered(const Range& sequence, const Filters&... filters) {
        using T = ElementOf<Range>;
        if constexpr (sizeof...(Filters) == 0) {
            auto it = std::begin(sequence);
            return it == std::end(sequence) ? T{} : T(*it);
        } else if constexpr (sizeof...(Filters) == 1) {
            for (const auto& e : sequence)
                if ((filters(e) && ...)) return e;
            return T{};
        } else {
            const auto& items = ToCollection(sequence);
            std::optional<T> found;
            auto tryFilter = [&](const auto& filter) {
                if (found) return;
                auto it = std::find_if(std::begin(items), std::end(items),
                                       [&](const T& e) { return filter(e) && !(e == T{}); });
                if (it != std::end(items)) found = *it;
            };
            (tryFilter(filters), ...);
            return found.value_or(T{});
        }
    }

    // The element marked default wins without a condition; with one, the first passing element
    // wins wherever the marked one stands.
    template <class Range, class Condition = std::nullptr_t>
    static ElementOf<Range> IDefaultOrFirst(const Range& sequence, const Condition& condition = nullptr) {
        std::optional<ElementOf<Range>> marked, first;
        for (const auto& e : sequence) {
            if (!marked && isMarkedDefault(e)) marked = e;
            if constexpr (!std::is_same_v<Condition, std::nullptr_t>) {
                if (condition(e)) return e;
            } else {
                if (!first) first = e;
            }
        }
        if (marked) return *marked;
        if (first) return *first;
        return {};
    }
    template <class Range, class Condition = std::nullptr_t>
    static ElementOf<Range> IDefaultOrFirst(Range* sequence, const Condition& condition = nullptr) {
        if (sequence == nullptr) throw std::invalid_argument("collection");
        return IDefaultOrFirst(*sequence, condition);
    }

    // ---- Extremes ----

    // The element with the largest value; the earliest on ties; the empty value for an empty
    // or missing sequence.
    template <class Range, class Value>
    static ElementOf<Range> GetMax(const Range& sequence, const Value& value) {
        return extreme(sequence, value, [](const auto& v, const auto& best) { return v > best; });
    }
    template <class Range, class Value>
    static ElementOf<Range> GetMax(Range* sequence, const Value& value) {
        return sequence == nullptr ? ElementOf<Range>{} : GetMax(*sequence, value);
    }
    template <class Range, class Value>
    static ElementOf<Range> GetMin(const Range& sequence, const Value& value) {
        return extreme(sequence, value, [](const auto& v, const auto& best) { return v < best; });
    }
    template <class Range, class Value>
    static ElementOf<Range> GetMin(Range* sequence, const Value& value) {
        return sequence == nullptr ? ElementOf<Range>{} : GetMin(*sequence, value);
    }

    // Every element sharing the largest value, in sequence order.
    template <class Range, class Value>
    static std::vector<ElementOf<Range>> GetAllMax(const Range& sequence, const Value& value) {
        return allExtremes(sequence, value, [](const auto& v, const auto& best) { return v > best; });
    }
    template <class Range, class Value>
    static std::vector<ElementOf<Range>> GetAllMin(const Range& sequence, const Value& value) {
        return allExtremes(sequence, value, [](const auto& v, const auto& best) { return v < best; });
    }
    template <class Range>
    static std::vector<ElementOf<Range>> GetAllMax(const Range& sequence) {
        return GetAllMax(sequence, [](const auto& x) { return x; });
    }
    template <class Range>
    static std::vector<ElementOf<Range>> GetAllMin(const Range& sequence) {
        return GetAllMin(sequence, [](const auto& x) { return x; });
    }

    // ---- Lazy sequences ----

    // The elements of kind T, skipping all others and empty ones.
    template <class T, class Range>
        requires detail::Walkable<Range>
    static Sequence<KindOf<T, Range>> CastIfPossible(Range&& collection) {
        using U = detail::Untyped<T, ElementOf<Range>>;
        return detail::lazily<KindOf<T, Range>>(std::forward<Range>(collection), "collection",
                                                [] { return [](const auto& e) { return U::kind(e); }; });
    }

    // Depth first: each element of kind T; an element of another kind that is itself a
    // sequence is walked in its place; anything else is skipped.
    template <class T, class Range>
        requires detail::Walkable<Range>
    static Sequence<KindOf<T, Range>> Collect(Range&& sequence) {
        using E = ElementOf<Range>;
        using U = detail::Untyped<T, E>;
        using Out = KindOf<T, Range>;
        auto held = detail::hold(std::forward<Range>(sequence));
        return Sequence<Out>([held]() -> typename Sequence<Out>::Step {
            using Inner = detail::Cursor<Sequence<E>>;
            auto top = std::make_shared<detail::Cursor<detail::Source<Range>>>(held, nullptr);
            auto nested = std::make_shared<std::vector<Inner>>();
            return [top, nested]() -> std::optional<Out> {
                for (;;) {
                    std::optional<E> e = nested->empty() ? top->next() : nested->back().next();
                    if (!e) {
                        if (nested->empty()) return std::nullopt;
                        nested->pop_back();
                        continue;
                    }
                    if (auto r = U::kind(*e)) return r;
                    if (auto inner = U::nested(*e))
                        nested->emplace_back(std::make_shared<const Sequence<E>>(std::move(*inner)), nullptr);
                }
            };
        });
    }
    // The same over a routine's current values: a value of kind T is yielded, a nested
    // routine is walked in its place.
    template <class T>
    static Sequence<T> Collect(platform::Enumerator routine) {
        return Sequence<T>([routine]() -> typename Sequence<T>::Step {
            auto stack = std::make_shared<std::vector<platform::Enumerator>>();
            if (routine) stack->push_back(routine);
            return [stack]() -> std::optional<T> {
                while (!stack->empty()) {
                    auto top = stack->back();
                    if (!top->MoveNext()) {
                        stack->pop_back();
                        continue;
                    }
                    const platform::Instruction& current = top->Current();
                    if (auto v = detail::routineValue<T>(current)) return v;
                    if (auto inner = current.routine) stack->push_back(std::move(inner));
                }
                return std::nullopt;
            };
        });
    }

    template <class Range>
        requires detail::Walkable<Range>
    static Sequence<ElementOf<Range>> NotNull(Range&& sequence) {
        using E = ElementOf<Range>;
        return detail::lazily<E>(std::forward<Range>(sequence), nullptr, [] {
            return [](const E& e) { return detail::isNull(e) ? std::nullopt : std::optional<E>(e); };
        });
    }

    // Each pulled element after the initializer has seen it: an element not pulled is not
    // initialised, and a second walk initialises again.
    template <class Range, class Initializer>
        requires detail::Walkable<Range>
    static Sequence<ElementOf<Range>> Initialize(Range&& collection, Initializer initializer) {
        using E = ElementOf<Range>;
        return detail::lazily<E>(std::forward<Range>(collection), "collection", [initializer] {
            return [initializer](const E& e) -> std::optional<E> {
                E element = e;
                initializer(element);
                return element;
            };
        });
    }
    // A routine whose every step advances the source and shows the initializer what the step
    // left before exposing it.
    static platform::Enumerator Initialize(platform::Enumerator routine,
                                           std::function<void(const platform::Instruction&)> initializer);

    // The elements the values do not contain, tested as each one is pulled.
    template <class Range, class Values>
        requires detail::Walkable<Range>
    static Sequence<ElementOf<Range>> Exclude(Range&& sequence, Values&& values) {
        using E = ElementOf<Range>;
        auto heldValues = detail::hold(std::forward<Values>(values));
        return detail::lazily<E>(std::forward<Range>(sequence), nullptr, [heldValues] {
            return [heldValues](const E& e) -> std::optional<E> {
                if (heldValues && std::find(std::begin(*heldValues), std::end(*heldValues), e) != std::end(*heldValues))
                    return std::nullopt;
                return e;
            };
        });
    }

    // For each key, the first element that produces it, in sequence order.
    template <class Range, class KeyFn>
        requires detail::Walkable<Range>
    static Sequence<ElementOf<Range>> DistinctBy(Range&& sequence, KeyFn key) {
        using E = ElementOf<Range>;
        using K = std::decay_t<std::invoke_result_t<const KeyFn&, const E&>>;
        return detail::lazily<E>(std::forward<Range>(sequence), nullptr, [key] {
            auto seen = std::make_shared<std::vector<K>>();
            return [key, seen](const E& e) -> std::optional<E> {
                K k = key(e);
                if (std::find(seen->begin(), seen->end(), k) != seen->end()) return std::nullopt;
                seen->push_back(std::move(k));
                return e;
            };
        });
    }

    // The elements in the order of ShuffleOrder, drawn at the first step of each walk: without
    // a key a second walk draws anew. The source is read at each step.
    template <class Range>
        requires(detail::Walkable<Range> && !detail::Dictionary<detail::Source<Range>>)
    static Sequence<ElementOf<Range>> Shuffle(Range&& source, utilities::QRandom* generator = nullptr,
                                              std::optional<std::string_view> key = std::nullopt) {
        using S = detail::Source<Range>;
        using E = ElementOf<Range>;
        auto held = detail::hold(std::forward<Range>(source));
        std::optional<std::string> keyText;
        if (key) keyText.emplace(*key);
        return Sequence<E>([held, generator, keyText]() -> typename Sequence<E>::Step {
            struct Walk {
                bool started = false;
                std::vector<size_t> order;
                size_t next = 0;
                std::vector<E> copy;  // for a source without positions
            };
            auto walk = std::make_shared<Walk>();
            return [held, generator, keyText, walk]() -> std::optional<E> {
                if (!walk->started) {
                    walk->started = true;
                    if (!held) return std::nullopt;
                    size_t n;
                    if constexpr (detail::hasPositions<S>) {
                        n = std::size(*held);
                    } else {
                        walk->copy.assign(std::begin(*held), std::end(*held));
                        n = walk->copy.size();
                    }
                    walk->order = ShuffleOrder(n, generator, keyText);
                }
                if (walk->next >= walk->order.size()) return std::nullopt;
                const size_t at = walk->order[walk->next++];
                if constexpr (detail::hasPositions<S>) {
                    if (at >= std::size(*held)) throw std::out_of_range("index");
                    return E((*held)[at]);
                } else {
                    return walk->copy[at];
                }
            };
        });
    }

    // ---- Changing collections in place ----

    // Removes and returns the first element that passes (the first at all without a filter);
    // the empty value when none does. Removal is by value: the first equal element goes.
    template <class Collection, class Filter = std::nullptr_t>
    static typename Collection::value_type Grab(Collection& collection, const Filter& filter = nullptr) {
        for (auto it = collection.begin(); it != collection.end(); ++it) {
            if (passes(filter, *it)) return removeEqual(collection, *it);
        }
        return {};
    }
    template <class Collection, class Filter = std::nullptr_t>
    static typename Collection::value_type Grab(Collection* collection, const Filter& filter = nullptr) {
        if (collection == nullptr) throw std::invalid_argument("collection");
        return Grab(*collection, filter);
    }
    template <class Collection, class Filter = std::nullptr_t>
    static typename Collection::value_type GrabLast(Collection& collection, const Filter& filter = nullptr) {
        for (auto it = collection.rbegin(); it != collection.rend(); ++it) {
            if (passes(filter, *it)) return removeEqual(collection, *it);
        }
        return {};
    }
    template <class Collection, class Filter = std::nullptr_t>
    static typename Collection::value_type GrabLast(Collection* collection, const Filter& filter = nullptr) {
        if (collection == nullptr) throw std::invalid_argument("collection");
        return GrabLast(*collection, filter);
    }

    // Failures name the bad argument: "list", then "index1", then "index2".
    template <class List>
    static void Swap(List& list, int32_t index1, int32_t index2) {
        const auto count = static_cast<int32_t>(std::size(list));
        if (index1 < 0 || index1 >= count) throw std::out_of_range("index1");
        if (index2 < 0 || index2 >= count) throw std::out_of_range("index2");
        if (index1 == index2) return;
        std::swap(list[static_cast<size_t>(index1)], list[static_cast<size_t>(index2)]);
    }
    template <class List>
    static void Swap(List* list, int32_t index1, int32_t index2) {
        if (list == nullptr) throw std::invalid_argument("list");
        Swap(*list, index1, index2);
    }

    template <class List, class T>
    static void Replace(List& list, const T& old, const T& replacement) {
        auto it = std::find(list.begin(), list.end(), old);
        if (it != list.end()) *it = replacement;
    }
    template <class List, class T>
    static void Replace(List* list, const T& old, const T& replacement) {
        if (list != nullptr) Replace(*list, old, replacement);
    }
    template <class List, class Range>
    static void RemoveRange(List& list, const Range& elements) {
        for (const auto& e : elements) {
            auto it = std::find(list.begin(), list.end(), e);
            if (it != list.end()) list.erase(it);
        }
    }
    template <class List, class Range>
        requires(!detail::Dictionary<List>)
    static void Reuse(List& list, const Range& elements) {
        list.clear();
        for (const auto& e : elements) list.push_back(e);
    }

    // Ascending, not stable (equal values may come in any order).
    template <class List, class Value>
    static void Sort(List& list, const Value& value) {
        std::sort(list.begin(), list.end(), [&](const auto& x, const auto& y) { return value(x) < value(y); });
    }
    template <class List, class Value>
    static void SortDescending(List& list, const Value& value) {
        std::sort(list.begin(), list.end(), [&](const auto& x, const auto& y) { return value(y) < value(x); });
    }

    // ---- Walking and converting ----

    template <class Range, class Action>
    static void ForEach(const Range& sequence, const Action& action) {
        for (const auto& e : sequence) action(e);
    }
    template <class Range, class Action>
    static void ForEach(Range* sequence, const Action& action) {
        if (sequence != nullptr) ForEach(*sequence, action);
    }
    // Every element gets the first action before any gets the second.
    template <class Range, class... Actions>
    static void ForEachConsistently(const Range& sequence, const Actions&... actions) {
        (ForEach(sequence, actions), ...);
    }
    template <class Range, class... Actions>
    static void ForEachConsistently(Range* sequence, const Actions&... actions) {
        if (sequence != nullptr) ForEachConsistently(*sequence, actions...);
    }
    // Each pair of positions i < j once: (0,1), (0,2) ... (0,n-1), (1,2) ...
    template <class List, class Action>
    static void ForEachPair(const List& collection, const Action& action) {
        for (size_t i = 0; i + 1 < std::size(collection); ++i)
            for (size_t j = i + 1; j < std::size(collection); ++j) action(collection[i], collection[j]);
    }
    template <class List, class Action>
    static void ForEachPair(List* collection, const Action& action) {
        if (collection != nullptr) ForEachPair(*collection, action);
    }
    // A left fold from the first element; the empty value for an empty sequence.
    template <class Range, class Adder>
    static ElementOf<Range> Sum(const Range& sequence, const Adder& adder) {
        auto it = std::begin(sequence);
        if (it == std::end(sequence)) return {};
        ElementOf<Range> sum = *it;
        for (++it; it != std::end(sequence); ++it) sum = adder(sum, *it);
        return sum;
    }
    template <class Range, class Adder>
    static ElementOf<Range> Sum(Range* sequence, const Adder& adder) {
        if (sequence == nullptr) throw std::invalid_argument("collection");
        return Sum(*sequence, adder);
    }

    // The sequence itself when it has positions, else a copy that has.
    template <class Range>
    static decltype(auto) ToCollection(const Range& sequence) {
        if constexpr (detail::hasPositions<Range>) {
            return (sequence);
        } else {
            return std::vector<ElementOf<Range>>(std::begin(sequence), std::end(sequence));
        }
    }

    // A routine that runs the given one to its end, flattening nested routines. Without a gate
    // its first step runs everything; with one it pauses whenever the gate grants access.
    // Every pause shows an empty current value; the values the routine hands out are consumed.
    static platform::Enumerator Complete(platform::Enumerator routine, utilities::DelayedAccess* access = nullptr);
    // Drains the routine's remaining values of kind T, then asks it to rewind (most routines
    // cannot, and a refusal is no failure).
    template <class T>
    static std::vector<T> ToList(platform::IEnumerator& routine) {
        std::vector<T> out;
        while (routine.MoveNext()) {
            if (auto v = detail::routineValue<T>(routine.Current())) out.push_back(std::move(*v));
        }
        static_cast<void>(routine.Reset());
        return out;
    }
    template <class T, class MakeRoutine>
        requires std::is_invocable_r_v<platform::Enumerator, MakeRoutine&>
    static std::vector<T> ToList(MakeRoutine&& makeRoutine) {
        const platform::Enumerator routine = makeRoutine();
        return routine ? ToList<T>(*routine) : std::vector<T>{};
    }

private:
    template <class Range, class Value, class Better>
    static ElementOf<Range> extreme(const Range& sequence, const Value& value, const Better& better) {
        auto it = std::begin(sequence);
        if (it == std::end(sequence)) return {};
        ElementOf<Range> best = *it;
        auto bestValue = value(*it);
        for (++it; it != std::end(sequence); ++it) {
            auto v = value(*it);
            if (better(v, bestValue)) {
                best = *it;
                bestValue = std::move(v);
            }
        }
        return best;
    }

    template <class Range, class Value, class Better>
    static std::vector<ElementOf<Range>> allExtremes(const Range& sequence, const Value& value, const Better& better) {
        std::vector<ElementOf<Range>> out;
        std::optional<std::decay_t<decltype(value(*std::begin(sequence)))>> best;
        for (const auto& x : sequence) {
            auto v = value(x);
            if (best && better(*best, v)) continue;
            if (!best || better(v, *best)) {
                out.clear();
                best = std::move(v);
            }
            out.push_back(x);
        }
        return out;
    }

    template <class Filter, class T>
    static bool passes(const Filter& filter, const T& e) {
        if constexpr (std::is_same_v<Filter, std::nullptr_t>) {
            return true;
        } else {
            return filter(e);
        }
    }

    template <class Collection, class T>
    static typename Collection::value_type removeEqual(Collection& collection, const T& found) {
        typename Collection::value_type value = found;
        collection.erase(std::find(collection.begin(), collection.end(), value));
        return value;
    }

    template <class T>
    static bool isMarkedDefault(const T& e) {
        if constexpr (std::is_pointer_v<T> || requires { e.get(); }) {
            using Pointee = std::remove_cvref_t<decltype(*e)>;
            if constexpr (std::is_polymorphic_v<Pointee>) {
                if (!e) return false;
                const auto* d = dynamic_cast<const IDefault*>(&*e);
                return d != nullptr && d->isDefault();
            } else {
                return false;
            }
        } else if constexpr (std::is_base_of_v<IDefault, T>) {
            return e.isDefault();
        } else {
            return false;
        }
    }
};

// Counting ranges, lazily: start, start + step ... while the value is at most end. A step of
// zero or less gives nothing (such a range would never end).
struct Enumerator {
    template <class T>
        requires std::is_arithmetic_v<T>
    static Sequence<T> For(T start, T end, T step) {
        return Sequence<T>([start, end, step]() -> typename Sequence<T>::Step {
            auto value = std::make_shared<std::optional<T>>();
            return [start, end, step, value]() -> std::optional<T> {
                if (!(step > 0)) return std::nullopt;
                *value = *value ? static_cast<T>(**value + step) : start;
                if (!(**value <= end)) return std::nullopt;
                return *value;
            };
        });
    }
};

}  // namespace brintel::extensions
