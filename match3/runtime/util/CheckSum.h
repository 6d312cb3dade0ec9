#pragma once
// A checksum over a sequence of objects, given as their hash codes (none for a null element).
#include <cstdint>
#include <optional>
#include <vector>

namespace ombrix::gameplay::match3 {

struct CheckSum {
    // 12345 for an empty sequence; 0 for an absent one.
    static int64_t Calc(const std::vector<std::optional<int32_t>>* hashCodes) {
        if (!hashCodes) return 0;
        int64_t sum = 12345;
        for (const auto& code : *hashCodes) {
            if (!code) continue;
            const int64_t h = *code == 0 ? -1 : *code;
            // Products wrap in 64 bits; the division truncates and the remainder keeps the sign.
            const auto x =
                static_cast<int64_t>(static_cast<uint64_t>(sum) * static_cast<uint64_t>(h) * uint64_t{1103515245});
            sum = (12345 + x / 65536) % 32768;
        }
        return sum;
    }
    static int64_t Calc(const std::vector<std::optional<int32_t>>& hashCodes) { return Calc(&hashCodes); }
};

}  // namespace ombrix::gameplay::match3
