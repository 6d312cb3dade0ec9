/*
 * Builds a random text by joining the alphabets the set's bits select and making one unkeyed draw
 * per character.
 */
#include "core/random/QRandomExtensions.h"

namespace brintel::utilities {

std::string QRandomExtensions::GenerateKey(QRandom& generator, int32_t length, CharSet set) {
    if (length <= 0) return {};
    const auto flags = static_cast<int32_t>(set);
    std::string alphabet;
    if (flags & 1) alphabet += charSet_lowerCase;
    if (flags & 2) alphabet += charSet_uppedCase;
    if (flags & 4) alphabet += charSet_digits;
    // Returns before any draw, so the generator's sequence does not move.
    if (alphabet.empty()) return {};
    std::string key;
    key.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i)
        key += alphabet[static_cast<size_t>(generator.Range(0, static_cast<int32_t>(alphabet.size()) - 1))];
    return key;
}

}  // namespace brintel::utilities
