/*
 * Does the arithmetic behind QRandom: a draw is a wrapped product reduced modulo m, Fraction turns
 * it into a float, and RangeOf stretches that over the bounds. The remainder keeps the product's
 * sign, so draws may be negative until Fraction drops it. Two shared generators live here, one
 * replaceable and one fixed.
 */
#include "core/random/QRandom.h"

#include <cmath>
#include <ctime>
#include <memory>

#include "core/extensions/ExtensionString.h"

namespace brintel::utilities {

namespace {

// Products wrap around in two's complement, as the sequence was defined.
int64_t wrapMul(int64_t x, int64_t y) {
    // Signed overflow is undefined, so the product is taken unsigned and cast back.
    return static_cast<int64_t>(static_cast<uint64_t>(x) * static_cast<uint64_t>(y));
}

constexpr int64_t ticksAtUnixEpoch = 621'355'968'000'000'000;

int64_t localTicks(const platform::Clock& clock) {
    const int64_t wall = clock.wallMicros();
    int64_t seconds = wall / 1'000'000;
    // Division truncates towards zero; this makes it a floor. A wall time of -1 gives 0 seconds
    // with remainder -1, hence second -1.
    if (wall % 1'000'000 < 0) --seconds;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    return (wall + static_cast<int64_t>(parts.tm_gmtoff) * 1'000'000) * 10 + ticksAtUnixEpoch;
}

std::unique_ptr<QRandom>& mainSlot() {
    static std::unique_ptr<QRandom> slot;
    return slot;
}

}  // namespace

QRandom::QRandom() : QRandom(platform::ambientClock()) {}

QRandom::QRandom(const platform::Clock& clock) : QRandom(localTicks(clock)) {}

QRandom& QRandom::main() {
    auto& slot = mainSlot();
    if (!slot) slot = std::make_unique<QRandom>(platform::ambientClock());
    return *slot;
}

// Destroys the previous generator, so a reference obtained from main() earlier must be fetched
// again.
void QRandom::SeedMain(int64_t seed) { mainSlot() = std::make_unique<QRandom>(seed); }

int64_t QRandom::MovingSeed(int64_t seed) {
    // Tries the first unkeyed draw on a throwaway generator, which covers seeds whose product
    // wraps as well.
    if (QRandom(seed).Seed() != 0) return seed;
    // 1 to m - 1: never a multiple of m, and small enough that the first product cannot wrap.
    return 1 + static_cast<int64_t>(static_cast<uint64_t>(seed) % static_cast<uint64_t>(m - 1));
}

void QRandom::ResetMain() { mainSlot().reset(); }

QRandom& QRandom::staticMain() {
    static QRandom generator(12, 12);
    return generator;
}

int64_t QRandom::GetCode(std::string_view key) { return extensions::ExtensionString::CheckSum(key); }

int64_t QRandom::Next() {
    last_ = GetNext(last_);
    return last_;
}

int64_t QRandom::GetNext(int64_t k) { return wrapMul(k, a) % m; }

// The constructors never leave seed_ at 0, which would give every key the same draw. Seed 2 with
// key code 3 gives 6 * 16807 = 100842.
int64_t QRandom::Next(int64_t keyCode) const { return wrapMul(wrapMul(keyCode, seed_), a) % m; }

int64_t QRandom::KeyedText(std::string_view key) const { return wrapMul(wrapMul(seed_, GetCode(key)), a) % m; }

float QRandom::Fraction(int64_t draw) { return std::fabs(static_cast<float>(draw) * 0x1p-31f); }

float QRandom::RangeOf(float min, float max, float v) {
    if (min > max) std::swap(min, max);
    return min + (max - min) * v;
}

int32_t QRandom::RangeOf(int32_t min, int32_t max, float v) {
    if (min > max) std::swap(min, max);
    const float fmin = static_cast<float>(min);
    // The added 1 gives max a slice as wide as the others: for 0 to 2, a v of 0.5 gives floor(1.5)
    // = 1.
    const float drawn = std::floor(fmin + ((static_cast<float>(max) + 1.0f) - fmin) * v);
    // A fraction of exactly 1 would land one past max; callers index arrays with the result.
    const double wide = drawn;
    // A double holds every int32_t exactly, and testing before the cast keeps out values beyond
    // int32_t, whose conversion is undefined.
    if (wide >= static_cast<double>(max)) return max;
    if (wide <= static_cast<double>(min)) return min;
    return static_cast<int32_t>(wide);
}

}  // namespace brintel::utilities
