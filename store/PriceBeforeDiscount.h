#pragma once
// The price a discounted product had before its discount, as the sale views advertise it:
// x = price / (1 - discount / 100) in single precision, shown as x when it is whole (its
// fraction approximately 0) and otherwise as its whole part minus 0.01, so 19.99 at 50 % reads
// 38.99 and 10 at 50 % reads 20. The campaign, offer and banner buy buttons all use it. A
// discount of 100 % or more, or below 0 %, has no price before it (the division would be by zero
// or give a price below the one paid): none, with one log line, and the views show no text.
#include <optional>

namespace ombrix::store {

// Two floats are equal when they differ by less than the larger of 1e-6 times the larger
// magnitude and eight times the smallest positive float.
bool Approximately(float a, float b);
std::optional<float> GetPriceBeforeDiscount(float discountPercentage, float price);

}  // namespace ombrix::store
