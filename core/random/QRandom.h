#pragma once
// The deterministic generator behind every random decision of a board, so a level replays the
// same from the same seed. Unkeyed draws walk a Park-Miller sequence; keyed draws mix the fixed
// seed with a key (a text through its checksum, or a key code) and never move the sequence, so
// one key always gives one answer for one seed whatever else was drawn.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"

namespace brintel::utilities {

class QRandom {
public:
    using Key = std::optional<std::string_view>;

    static constexpr int64_t m = 2147483647;
    static constexpr int64_t a = 16807;

    template <class T>
    struct Event {
        Event(T info_, float probability_) : info(std::move(info_)), probability(probability_) {}
        T info;
        float probability;
    };

    struct Case {
        explicit Case(std::vector<Event<std::function<void()>>> events_) : events(std::move(events_)) {}
        std::vector<Event<std::function<void()>>> events;
    };

    // Seeded from the clock's local time in 100-nanosecond ticks since 0001-01-01.
    QRandom();
    explicit QRandom(const platform::Clock& clock);
    explicit QRandom(int64_t seed) : seed_(seed == 0 ? 1 : seed), last_(seed) {}
    QRandom(int64_t seed, int64_t last) : seed_(seed == 0 ? 1 : seed), last_(last) {}

    // The shared generator for callers that bring none; seeded from platform::ambientClock() on
    // first use. Main thread only.
    static QRandom& main();
    // Fixes the shared generator (a --seed given on the command line, a test).
    static void SeedMain(int64_t seed);
    // The seed itself when the generator it makes moves; otherwise a seed from 1 to m - 1
    // derived from it. A generator made from a seed whose first unkeyed draw is 0 (0 itself, a
    // multiple of m, or a seed whose product wraps onto one) stays at 0 for ever; whoever takes
    // a seed from outside and needs a running sequence passes it through here first.
    static int64_t MovingSeed(int64_t seed);
    // The next main() seeds itself from the ambient clock again.
    static void ResetMain();
    // The shared generator with the fixed seed and state 12.
    static QRandom& staticMain();

    int64_t seed() const { return seed_; }
    int64_t last() const { return last_; }

    static int64_t GetCode(std::string_view key);

    float Value(Key key = std::nullopt) { return Fraction(Next(key)); }
    float Value(int64_t keyCode) const { return Fraction(Next(keyCode)); }
    int32_t Sign(Key key = std::nullopt) { return SignOf(Value(key)); }
    int32_t Sign(int64_t keyCode) const { return SignOf(Value(keyCode)); }
    bool Chance(float probability, Key key = std::nullopt) { return Value(key) < probability; }
    bool Chance(float probability, int64_t keyCode) const { return Value(keyCode) < probability; }

    // Floats over [min, max); bounds swapped when reversed.
    float Range(float min, float max, Key key = std::nullopt) { return RangeOf(min, max, Value(key)); }
    float Range(float min, float max, int64_t keyCode) const { return RangeOf(min, max, Value(keyCode)); }
    // Integers over [min, max], both ends included.
    int32_t Range(int32_t min, int32_t max, Key key = std::nullopt) { return RangeOf(min, max, Value(key)); }
    int32_t Range(int32_t min, int32_t max, int64_t keyCode) const { return RangeOf(min, max, Value(keyCode)); }

    int64_t Seed(Key key = std::nullopt) { return Next(key); }
    int64_t Seed(int64_t keyCode) const { return Next(keyCode); }
    QRandom NewRandom(Key key = std::nullopt) {
        const int64_t draw = Next(key);
        return QRandom(draw, draw);
    }
    QRandom NewRandom(int64_t keyCode) const {
        const int64_t draw = Next(keyCode);
        return QRandom(draw, draw);
    }

    template <class T>
    T ValueRange(std::span<const T> values) {
        return values.empty() ? T{} : values[static_cast<size_t>(Range(0, static_cast<int32_t>(values.size()) - 1))];
    }
    template <class T>
    T ValueRange(Key key, std::span<const T> values) {
        return values.empty() ? T{}
                              : values[static_cast<size_t>(Range(0, static_cast<int32_t>(values.size()) - 1, key))];
    }
    template <class T>
    T ValueRange(int64_t keyCode, std::span<const T> values) const {
        return values.empty() ? T{}
                              : values[static_cast<size_t>(Range(0, static_cast<int32_t>(values.size()) - 1, keyCode))];
    }

    template <class T>
    T ValueByProbability(const std::vector<Event<T>>& events, Key key = std::nullopt) {
        if (events.empty()) return T{};
        if (events.size() == 1) return events.front().info;
        float total = 0;
        for (const auto& e : events) total += e.probability;
        float r = total * Value(key);
        for (const auto& e : events) {
            r -= e.probability;
            if (r <= 0) return e.info;
        }
        return T{};
    }

    template <class Collection, class Weight>
    auto ValueByWeight(const Collection& collection, const Weight& getWeight, Key key = std::nullopt)
        -> std::decay_t<decltype(*std::begin(collection))> {
        using T = std::decay_t<decltype(*std::begin(collection))>;
        if (std::begin(collection) == std::end(collection)) return T{};
        if constexpr (requires { static_cast<bool>(getWeight); }) {
            if (!static_cast<bool>(getWeight)) throw std::invalid_argument("getWeight");
        }
        float total = 0;
        for (const auto& item : collection) total += static_cast<float>(getWeight(item));
        float r = Range(0.0f, total, key);
        for (const auto& item : collection) {
            r -= static_cast<float>(getWeight(item));
            if (r <= 0) return item;
        }
        return T{};
    }

    // Runs the action the probabilities choose; nothing when none is chosen or it is empty.
    void InvokeCase(const Case& c, Key key = std::nullopt) {
        if (c.events.empty()) return;
        const auto action = ValueByProbability(c.events, key);
        if (action) action();
    }

    // The fraction of a draw: |single(n) * 2^-31|, in 0..1 (exactly 1 for |n| >= 2^31 - 64).
    static float Fraction(int64_t draw);

private:
    int64_t Next();
    int64_t Next(Key key) { return key ? KeyedText(*key) : Next(); }
    int64_t Next(int64_t keyCode) const;
    int64_t KeyedText(std::string_view key) const;
    static int64_t GetNext(int64_t k);
    static int32_t SignOf(float v) { return v > 0.5f ? 1 : -1; }
    static float RangeOf(float min, float max, float v);
    static int32_t RangeOf(int32_t min, int32_t max, float v);

    int64_t seed_;
    int64_t last_;
};

}  // namespace brintel::utilities
