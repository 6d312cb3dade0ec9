#pragma once
// An unordered pair of two values: the match rules use it for chip-mix recipes and the two
// slots of a swap, where (a, b) and (b, a) are the same thing.
#include <cstdint>
#include <functional>

namespace brintel::utilities {

template <class T>
class Pair {
public:
    Pair(T first, T second) : a(std::move(first)), b(std::move(second)) {}

    const T& GetAnother(const T& t) const { return t == a ? b : a; }
    bool Contains(const T& t) const { return a == t || b == t; }

    bool operator==(const Pair& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
    // The same for both orders: the two hashes added, wrapping in 32 bits.
    int32_t GetHashCode() const {
        const auto hash = [](const T& t) { return static_cast<uint32_t>(std::hash<T>{}(t)); };
        return static_cast<int32_t>(hash(a) + hash(b));
    }

    T a;
    T b;
};

}  // namespace brintel::utilities

template <class T>
struct std::hash<brintel::utilities::Pair<T>> {
    size_t operator()(const brintel::utilities::Pair<T>& pair) const {
        return static_cast<size_t>(static_cast<uint32_t>(pair.GetHashCode()));
    }
};
