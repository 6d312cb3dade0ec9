/*
 * Raises counters toward a ceiling and rounds integers to a multiple of a step.
 */
#include "foundation/extensions/IntExtensions.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ombrix::utilities::common::extensions {

void IntExtensions::IncreaseUpTo(int32_t& n, int32_t increase, int32_t max) {
    // Unsigned addition wraps where signed overflow would be undefined: 2147483647 + 1 becomes
    // -2147483648, which is below n, so n stays.
    const auto sum = static_cast<int32_t>(static_cast<uint32_t>(n) + static_cast<uint32_t>(increase));
    if (sum < n) return;
    n = std::min(sum, max);
}

bool IntExtensions::TryIncreaseUpTo(int32_t& n, int32_t increase, int32_t max) {
    if (n == max) return false;
    IncreaseUpTo(n, increase, max);
    return true;
}

int32_t IntExtensions::ToNextMultipleOf(int32_t n, int32_t m) {
    // The engine raises an arithmetic error here; an undefined division must not take its place.
    if (m == 0) throw std::domain_error("Attempted to divide by zero.");
    // INT32_MIN / -1 does not fit in 32 bits, and -1 divides every n anyway.
    if (m == -1) return n;
    // For m = 5, n = 7 gives (1 + 1) * 5 = 10 and n = -7 gives (-1 + 1) * 5 = 0.
    const int32_t quotient = n / m;
    const int32_t remainder = n - quotient * m;
    return remainder == 0 ? n : (quotient + 1) * m;
}

}  // namespace ombrix::utilities::common::extensions
