#pragma once
// Integer helpers for counters with a ceiling, parity, and rounding up to a multiple (the level
// bundles are cut by it).
#include <cstdint>

namespace ombrix::utilities::common::extensions {

class IntExtensions {
public:
    // max when n equals max, else n + 1 (also above max).
    static int32_t IncrementUpTo(int32_t n, int32_t max) { return n == max ? max : n + 1; }
    // n + increase, wrapping in 32 bits; a sum below n (a negative increase, an overflow) keeps
    // n, any other becomes at most max.
    static void IncreaseUpTo(int32_t& n, int32_t increase, int32_t max);
    // False, leaving n, when n equals max; else IncreaseUpTo and true.
    static bool TryIncreaseUpTo(int32_t& n, int32_t increase, int32_t max);
    static bool IsEvenNumber(int32_t value) { return (value & 1) == 0; }
    static bool IsOddNumber(int32_t value) { return (value & 1) == 1; }
    // n when m divides it, else (n / m truncated + 1) * m: the next multiple at or above a
    // positive n, the next one toward zero for a negative n.
    static int32_t ToNextMultipleOf(int32_t n, int32_t m);
};

class BoolExtensions {
public:
    static int32_t AsInt(bool flag, int32_t whenTrue = 1, int32_t whenFalse = 0) { return flag ? whenTrue : whenFalse; }
};

}  // namespace ombrix::utilities::common::extensions
