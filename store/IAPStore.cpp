/*
 * Turns prices into text, using standard C and C++ formatting into fixed local buffers.
 */
#include "store/IAPStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ombrix::store {

std::string FormatProductPrice(double amount, const std::string& isoCurrencyCode) {
    char text[64];
    const bool whole = std::isfinite(amount) && amount == std::floor(amount);
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.2f", amount);
    return std::string(text) + " " + isoCurrencyCode;
}

std::string FormatDefaultPrice(float price) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, price);
    // to_chars writes no terminating zero, so the text's end comes from the returned pointer.
    return std::string(text, written.ptr);
}

}  // namespace ombrix::store
