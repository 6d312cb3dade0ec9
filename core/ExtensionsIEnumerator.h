#pragma once
// The collection toolbox of the board model. Its orders and tie-breaks are gameplay: shuffles
// are Sattolo cycles drawn from a QRandom, GetMax and GetMin keep the earliest element on ties,
// and the level's task queues are drained with Grab. Sequences here are walked eagerly: each
// call takes its snapshot when it is made.
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DelayedAccess.h"
#include "core/IEnumerator.h"
#include "core/QRandom.h"

namespace brintel::extensions {

// An element that may say it is the one to take when none is asked for.
class IDefault {
public:
    virtual ~IDefault() = default;
    virtual bool isDefault() const = 0;
};

struct ExtensionsIEnumerator {
    template <class Range>
    using ElementOf = std::decay_t<decltype(*std::begin(std::declval<const Range&>()))>;

    // The order of a shuffle of n elements: one single cycle (no element keeps its place for
    // n >= 2). With a non-empty key the order comes from a child generator made from the key,
    // so it repeats for one seed and leaves the generator as it was; without one it draws n - 1
    // numbers from the generator.
    static std::vector<size_t> ShuffleOrder(size_t n, utilities::QRandom* generator = nullptr,
                                            std::optional<std::string_view> key = std::nullopt);

    template <class Range>
    static std::vector<ElementOf<Range>> Shuffle(const Range& source, utilities::QRandom* generator = nullptr,
                                                 std::optional<std::string_view> key = std::nullopt) {
        const std::vector<ElementOf<Range>> items(std::begin(source), std::end(source));
        std::vector<ElementOf<Range>> out;
        out.reserve(items.size());
        for (const size_t i : ShuffleOrder(items.size(), generator, key)) out.push_back(items[i]);
        return out;
    }

    // Dictionaries (any map with find, emplace and insert_or_assign; an insertion-ordered map
    // keeps a replaced entry in its place).
    template <class Map, class K, class V>
    static void Set(Map& dictionary, const K& key, V&& value) {
        dictionary.insert_or_assign(key, std::forward<V>(value));
    }
    template <class Map, class K>
    static typename Map::mapped_type Get(const Map& dictionary, const K& key) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename Map::mapped_type{} : it->second;
    }
    template <class Map, class V>
    static typename Map::key_type GetKey(const Map& dictionary, const V& value) {
        for (const auto& [k, v] : dictionary)
            if (v == value) return k;
        return {};
    }
    template <class Map, class K>
    static typename Map::mapped_type& GetAndAdd(Map& dictionary, const K& key) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) it = dictionary.emplace(key, typename Map::mapped_type{}).first;
        return it->second;
    }
    // Of repeated keys the last value wins.
    template <class Map, class Pairs>
    static void AddPairs(Map& dictionary, const Pairs& pairs) {
        for (const auto& [k, v] : pairs) dictionary.insert_or_assign(k, v);
    }
    // The entries in a shuffled order (the same permutation as a sequence shuffle, no key).
    template <class Map>
    static std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> ShuffleEntries(
        const Map& dictionary, utilities::QRandom* generator = nullptr) {
        const std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> entries(
            dictionary.begin(), dictionary.end());
        std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> out;
        for (const size_t i : ShuffleOrder(entries.size(), generator)) out.push_back(entries[i]);
        return out;
    }

    // The element with the largest value; the earliest on ties; T{} for an empty sequence.
    template <class Range, class Value>
    static ElementOf<Range> GetMax(const Range& sequence, const Value& value) {
        return extreme(sequence, value, [](const auto& v, const auto& best) { return v > best; });
    }
    template <class Range, class Value>
    static ElementOf<Range> GetMin(const Range& sequence, const Value& value) {
        return extreme(sequence, value, [](const auto& v, const auto& best) { return v < best; });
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

    // Removes and returns the first element that passes (the first at all without a filter);
    // T{} when none does. Removal is by value: the first equal element goes.
    template <class Collection, class Filter = std::nullptr_t>
    static typename Collection::value_type Grab(Collection& collection, const Filter& filter = nullptr) {
        for (auto it = collection.begin(); it != collection.end(); ++it) {
            if (passes(filter, *it)) return removeEqual(collection, *it);
        }
        return {};
    }
    template <class Collection, class Filter = std::nullptr_t>
    static typename Collection::value_type GrabLast(Collection& collection, const Filter& filter = nullptr) {
        for (auto it = collection.rbegin(); it != collection.rend(); ++it) {
            if (passes(filter, *it)) return removeEqual(collection, *it);
        }
        return {};
    }

    // Failures name the bad argument: "index1", then "index2".
    template <class List>
    static void Swap(List& list, int32_t index1, int32_t index2) {
        const auto count = static_cast<int32_t>(list.size());
        if (index1 < 0 || index1 >= count) throw std::out_of_range("index1");
        if (index2 < 0 || index2 >= count) throw std::out_of_range("index2");
        if (index1 == index2) return;
        std::swap(list[static_cast<size_t>(index1)], list[static_cast<size_t>(index2)]);
    }

    template <class List, class T>
    static void Replace(List& list, const T& old, const T& replacement) {
        auto it = std::find(list.begin(), list.end(), old);
        if (it != list.end()) *it = replacement;
    }
    template <class List, class Range>
    static void RemoveRange(List& list, const Range& elements) {
        for (const auto& e : elements) {
            auto it = std::find(list.begin(), list.end(), e);
            if (it != list.end()) list.erase(it);
        }
    }
    template <class List, class Range>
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

    template <class Range, class Filter>
    static int32_t Count(const Range& collection, const Filter& filter) {
        int32_t n = 0;
        for (const auto& e : collection) n += filter(e) ? 1 : 0;
        return n;
    }
    // The element at the index, or T{} outside 0..count-1.
    template <class List>
    static typename List::value_type Get(const List& list, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
        return list[static_cast<size_t>(index)];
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

    // Every element gets the first action before any gets the second.
    template <class Range, class... Actions>
    static void ForEachConsistently(const Range& sequence, const Actions&... actions) {
        (std::for_each(std::begin(sequence), std::end(sequence), actions), ...);
    }
    // Each pair of positions i < j once: (0,1), (0,2) ... (0,n-1), (1,2) ...
    template <class List, class Action>
    static void ForEachPair(const List& collection, const Action& action) {
        for (size_t i = 0; i + 1 < collection.size(); ++i)
            for (size_t j = i + 1; j < collection.size(); ++j) action(collection[i], collection[j]);
    }
    // A left fold from the first element; T{} for an empty sequence.
    template <class Range, class Adder>
    static ElementOf<Range> Sum(const Range& sequence, const Adder& adder) {
        auto it = std::begin(sequence);
        if (it == std::end(sequence)) return {};
        ElementOf<Range> sum = *it;
        for (++it; it != std::end(sequence); ++it) sum = adder(sum, *it);
        return sum;
    }

    // For each key, the first element that produces it, in sequence order.
    template <class Range, class Key>
    static std::vector<ElementOf<Range>> DistinctBy(const Range& sequence, const Key& key) {
        std::vector<ElementOf<Range>> out;
        std::vector<std::decay_t<decltype(key(*std::begin(sequence)))>> seen;
        for (const auto& e : sequence) {
            auto k = key(e);
            if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
            seen.push_back(std::move(k));
            out.push_back(e);
        }
        return out;
    }
    template <class Range, class Values>
    static std::vector<ElementOf<Range>> Exclude(const Range& sequence, const Values& values) {
        std::vector<ElementOf<Range>> out;
        for (const auto& e : sequence)
            if (std::find(std::begin(values), std::end(values), e) == std::end(values)) out.push_back(e);
        return out;
    }

    // The earliest filter that some element other than T{} passes decides: an element equal to
    // T{} never counts as a match, so the filter goes on to the next element.
    template <class Range, class... Filters>
    static ElementOf<Range> FirstOrDefaultFiltered(const Range& sequence, const Filters&... filters) {
        using T = ElementOf<Range>;
        if constexpr (sizeof...(Filters) == 0) {
            return std::begin(sequence) == std::end(sequence) ? T{} : *std::begin(sequence);
        } else if constexpr (sizeof...(Filters) == 1) {
            for (const auto& e : sequence)
                if ((filters(e) && ...)) return e;
            return T{};
        } else {
            std::optional<T> found;
            auto tryFilter = [&](const auto& filter) {
                if (found) return;
                for (const auto& e : sequence) {
                    if (filter(e) && !(e == T{})) {
                        found = e;
                        return;
                    }
                }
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

    // A routine that runs the given one to its end, flattening nested routines. Without a gate
    // its first step runs everything; with one it pauses whenever the gate grants access.
    static std::shared_ptr<IEnumerator> Complete(std::shared_ptr<IEnumerator> routine,
                                                 utilities::DelayedAccess* access = nullptr);
    // Drains the routine's remaining values of kind T, then asks it to rewind.
    template <class T>
    static std::vector<T> ToList(IEnumerator& routine) {
        std::vector<T> out;
        while (routine.MoveNext()) {
            const std::any current = routine.Current();
            if (const auto* v = std::any_cast<T>(&current)) out.push_back(*v);
        }
        routine.Reset();
        return out;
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
    static std::vector<ElementOf<Range>> allExtremes(const Range& sequence, const Value& value,
                                                     const Better& better) {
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
            const auto* d = dynamic_cast<const IDefault*>(&*e);
            return e && d && d->isDefault();
        } else if constexpr (std::is_base_of_v<IDefault, T>) {
            return e.isDefault();
        } else {
            return false;
        }
    }
};

// Counting ranges: start, start + step ... while the value is at most end (a positive step).
struct Enumerator {
    template <class T>
        requires std::is_arithmetic_v<T>
    static std::vector<T> For(T start, T end, T step) {
        std::vector<T> out;
        if (!(step > 0)) return out;
        for (T v = start; v <= end; v = v + step) out.push_back(v);
        return out;
    }
};

}  // namespace brintel::extensions
