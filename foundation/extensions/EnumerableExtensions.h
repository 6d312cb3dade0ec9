#pragma once
// Sequence helpers: a duplicate test over a hash set and the empty stand-in for a missing
// sequence.
#include <unordered_set>
#include <vector>

namespace ombrix::utilities::common::extensions {

class EnumerableExtensions {
public:
    // Stops at the first element already seen.
    template <class T>
    static bool ContainsDuplicates(const std::vector<T>& sequence) {
        std::unordered_set<T> seen;
        for (const auto& element : sequence)
            if (!seen.insert(element).second) return true;
        return false;
    }
    template <class T>
    static const std::vector<T>& EmptyIfNull(const std::vector<T>* sequence) {
        static const std::vector<T> empty;
        return sequence ? *sequence : empty;
    }
};

class ArrayExtensions {
public:
    template <class T>
    static bool Contains(const std::vector<T>& array, const T& item) {
        for (const auto& element : array)
            if (element == item) return true;
        return false;
    }
    // The array, or the one shared empty array of T.
    template <class T>
    static const std::vector<T>& EmptyIfNull(const std::vector<T>* array) {
        return EnumerableExtensions::EmptyIfNull(array);
    }
};

}  // namespace ombrix::utilities::common::extensions
