#pragma once
// Operations on lists: shuffling with a caller's generator, swaps and removals, a printable
// form, random picks from the engine's generator, and small search helpers. Elements compare
// with their own ==.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Random.h"

namespace ombrix::utilities::common::extensions {

namespace detail {

// Uniform in [0, bound) from a standard engine, the same on every standard library.
inline int uniformBelow(std::mt19937& random, int bound) {
    const auto range = static_cast<uint32_t>(bound);
    const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
    uint32_t draw = 0;
    do {
        draw = static_cast<uint32_t>(random());
    } while (draw >= limit);
    return static_cast<int>(draw % range);
}

template <class T>
std::string textOf(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace detail

class ListExtensions {
public:
    // The descending Fisher-Yates walk: while n > 1, draw a in [0, n), lower n and swap n and a.
    // Lists of fewer than two elements never call the generator.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::mt19937* random) {
        if (!random) throw std::invalid_argument("Value cannot be null. (Parameter 'random')");
        Shuffle(list, [random](int low, int high) { return low + detail::uniformBelow(*random, high - low); });
    }
    // As above with an index function (low, high) answering an integer in [low, high).
    template <class T>
    static void Shuffle(std::vector<T>& list, const std::function<int(int, int)>& rng) {
        if (!rng) throw std::invalid_argument("Value cannot be null. (Parameter 'rng')");
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int a = rng(0, n);
            --n;
            std::swap(list.at(static_cast<size_t>(n)), list.at(static_cast<size_t>(a)));
        }
    }

    template <class T>
    static void SwapElements(std::vector<T>& list, size_t i, size_t j) {
        std::swap(list.at(i), list.at(j));
    }
    template <class T>
    static void SwapWithLast(std::vector<T>& list, size_t i) {
        if (list.empty()) throw std::out_of_range("Index was out of range.");
        SwapElements(list, i, list.size() - 1);
    }
    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Index was out of range.");
        list.pop_back();
    }
    // For each element of `items` in order, removes the first equal element of the list; no
    // sequence removes nothing.
    template <class T>
    static void RemoveRange(std::vector<T>& list, const std::vector<T>* items) {
        if (!items) return;
        for (const auto& item : *items) {
            const auto found = std::find(list.begin(), list.end(), item);
            if (found != list.end()) list.erase(found);
        }
    }

    // "[" + the elements joined by ", " + "]".
    template <class T>
    static std::string ToPrettyString(const std::vector<T>& sequence) {
        std::string text = "[";
        for (size_t i = 0; i < sequence.size(); ++i) {
            if (i > 0) text += ", ";
            text += detail::textOf(sequence[i]);
        }
        return text + "]";
    }

    // An element at an index drawn by the engine's generator; an empty list is an index error.
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        const int index = platform::Random::Range(0, static_cast<int>(list.size()));
        if (list.empty()) throw std::out_of_range("Index was out of range.");
        return list.at(static_cast<size_t>(index));
    }
    template <class T>
    static const T& RandomElement(const std::vector<T>& list) {
        return Random(list);
    }

    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    // The list itself when it has an element, else the fallback itself.
    template <class T>
    static const std::vector<T>& UseIfEmpty(const std::vector<T>& list, const std::vector<T>& fallback) {
        return list.empty() ? fallback : list;
    }
    template <class T>
    static T& AddWithReturn(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        return list.back();
    }
    // The index of the first element that satisfies the predicate, or -1; the count is read
    // again before each test.
    template <class T, class Predicate>
    static int IndexOf(const std::vector<T>& list, Predicate predicate) {
        for (size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i])) return static_cast<int>(i);
        return -1;
    }
    template <class T, class A, class Predicate>
    static int IndexOf(const std::vector<T>& list, Predicate predicate, const A& argument) {
        return IndexOf(list, [&](const T& element) { return predicate(element, argument); });
    }
};

}  // namespace ombrix::utilities::common::extensions
