/*
 * Keeps elements in a vector with an index on the current one. Next cuts off what lies after the
 * index, appends and trims the oldest; the other moves only shift the index. An index of -1 goes
 * with an empty vector.
 */
#pragma once
// A bounded undo-style history: moving back and forth over remembered elements, a new element
// dropping the forward part. Nothing here fails on an empty history: it answers the default.
#include <algorithm>
#include <functional>
#include <vector>

namespace ombrix::gameplay::match3 {

template <class T>
class History {
public:
    // At least two elements are kept, so there can be something to go back to.
    explicit History(int size) : size(std::max(size, 2)) {}

    bool IsEmpty() const { return memory.empty(); }
    bool HasNext() const { return index < Count() - 1; }
    bool HasPrevious() const { return index > 0; }
    T Current() const { return index < 0 ? T{} : memory[static_cast<size_t>(index)]; }
    int Count() const { return static_cast<int>(memory.size()); }

    void Next(const T& element) {
        // Repeating the current element changes nothing and keeps the forward part.
        if (element == Current()) return;
        memory.erase(memory.begin() + (index + 1), memory.end());
        memory.push_back(element);
        const int excess = Count() - size;
        // With size 3, adding D to A, B, C leaves B, C, D.
        if (excess > 0) memory.erase(memory.begin(), memory.begin() + excess);
        index = Count() - 1;
    }
    T Back() {
        if (!HasPrevious()) return T{};
        --index;
        return Current();
    }
    T Forward() {
        if (!HasNext()) return T{};
        ++index;
        return Current();
    }
    T JumpTo(const T& element) {
        return JumpTo(std::function<bool(const T&)>([&](const T& e) { return e == element; }));
    }
    T JumpTo(const std::function<bool(const T&)>& condition) {
        // Among equal elements the oldest is found.
        const auto found = std::find_if(memory.begin(), memory.end(), condition);
        if (found == memory.end()) return T{};
        index = static_cast<int>(found - memory.begin());
        return Current();
    }
    T JumpToIndex(int position) {
        if (position < 0 || position >= Count()) return T{};
        index = position;
        return Current();
    }
    void Clear() {
        memory.clear();
        index = -1;
    }
    const std::vector<T>& GetAll() const { return memory; }

private:
    std::vector<T> memory;
    int index = -1;
    int size;
};

}  // namespace ombrix::gameplay::match3
