/*
 * Picks elements by copying the input into a vector, drawing positions or a weighted point from a
 * QRandom, and returning the elements by value. A null generator means QRandom::main(), with its
 * main-thread rule. Empty input yields a default-constructed element or an empty vector without a
 * draw. Unkeyed draws advance the generator, so changing how many a method makes changes every
 * later unkeyed result of a replay.
 */
#pragma once
// Choices over collections and random texts drawn from a QRandom (the shared one when none is
// given).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/geometry/QMath.h"
#include "core/random/QRandom.h"

namespace brintel::utilities {

enum class CharSet : int32_t {
    LettersLowerCase = 1,
    LettersUpperCase = 2,
    Letters = 3,
    Digits = 4,
    // All bits are set in -1, so it passes each alphabet's bit test.
    All = -1,
};

struct QRandomExtensions {
    static constexpr std::string_view charSet_lowerCase = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view charSet_uppedCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view charSet_digits = "1234567890";

    template <class Range>
    using ElementOf = std::decay_t<decltype(*std::begin(std::declval<const Range&>()))>;

    template <class Range>
    static ElementOf<Range> GetRandom(const Range& sequence, QRandom* generator = nullptr,
                                      QRandom::Key key = std::nullopt) {
        // The copy allows indexing even when the sequence offers only plain iteration.
        const std::vector<ElementOf<Range>> items(std::begin(sequence), std::end(sequence));
        if (items.empty()) return {};
        QRandom& g = generator ? *generator : QRandom::main();
        return items[static_cast<size_t>(g.Range(0, static_cast<int32_t>(items.size()) - 1, key))];
    }

    // Negative weights count as 0.
    template <class Range, class Weight>
    static ElementOf<Range> GetRandomWithWeight(const Range& sequence, const Weight& getWeight,
                                                QRandom* generator = nullptr) {
        if constexpr (requires { static_cast<bool>(getWeight); }) {
            // An empty std::function or null function pointer makes all elements equally likely;
            // callables that cannot be tested as bool skip this at compile time.
            if (!static_cast<bool>(getWeight)) return GetRandom(sequence, generator);
        }
        const std::vector<ElementOf<Range>> items(std::begin(sequence), std::end(sequence));
        if (items.empty()) return {};
        std::vector<float> weights;
        float total = 0;
        for (const auto& item : items) {
            weights.push_back(QMath::ClampMin(static_cast<float>(getWeight(item)), 0.0f));
            total += weights.back();
        }
        QRandom& g = generator ? *generator : QRandom::main();
        // Walks the weights until r is used up. With weights 1 and 3, r = 2 becomes 1 after the
        // first and -2 after the second, so the second is chosen.
        float r = g.Range(0.0f, total);
        for (size_t i = 0; i < items.size(); ++i) {
            r -= weights[i];
            if (r <= 0) return items[i];
        }
        return {};
    }

    // Removes the drawn element (its first equal occurrence) and returns it.
    template <class Collection>
    static typename Collection::value_type GrabRandom(Collection& collection, QRandom* generator = nullptr,
                                                      QRandom::Key key = std::nullopt) {
        if (collection.empty()) return {};
        auto chosen = GetRandom(collection, generator, key);
        // The draw returns a value, not a position, hence the search; the element type needs
        // operator==.
        auto it = std::find(collection.begin(), collection.end(), chosen);
        if (it != collection.end()) collection.erase(it);
        return chosen;
    }

    // count distinct elements: all of them in their order when count reaches the size, else
    // in the order drawn (a partial Fisher-Yates over the positions).
    template <class Range>
    static std::vector<ElementOf<Range>> GetRandom(const Range& collection, int32_t count,
                                                   QRandom* generator = nullptr) {
        std::vector<ElementOf<Range>> items(std::begin(collection), std::end(collection));
        if (items.empty() || count < 1) return {};
        // No draw is made here. count is at least 1 by now, so the cast cannot wrap.
        if (static_cast<size_t>(count) >= items.size()) return items;
        if (count == 1) return {GetRandom(items, generator)};
        QRandom& g = generator ? *generator : QRandom::main();
        std::vector<ElementOf<Range>> out;
        const auto n = static_cast<int32_t>(items.size());
        for (int32_t i = 0; i < count; ++i) {
            // Positions before i hold what is already chosen, so drawing from i on never takes a
            // position twice. For A B C D with count 2, draws 2 and 3 give C, then D. Equal values
            // at different positions can both appear.
            const int32_t j = g.Range(i, n - 1);
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
            out.push_back(items[static_cast<size_t>(i)]);
        }
        return out;
    }

    // Empty when length is not positive or the set selects no alphabet.
    static std::string GenerateKey(QRandom& generator, int32_t length, CharSet set);
};

}  // namespace brintel::utilities
