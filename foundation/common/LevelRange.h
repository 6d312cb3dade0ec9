#pragma once
// An inclusive range of level numbers (levels count from 1), compared by value. Every range
// built here holds 1 <= minLevel <= maxLevel; only default initialisation and stored data can
// give the empty value 0-0. It prints as "5_10" (or with another delimiter) and parses back,
// answers membership and overlap, cuts level bundles, and packs a loose list of levels into the
// fewest runs of consecutive levels.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFields.h"

namespace ombrix::utilities::common {

// The last level is below the first.
class MaxLevelLessThanMinLevelException : public std::out_of_range {
public:
    static constexpr const char* ExceptionMessageFormat = "maxLevel ({1}) cannot be less than minLevel ({0}).";
    MaxLevelLessThanMinLevelException(int32_t minLevel, int32_t maxLevel);
};

struct LevelRange {
    int32_t minLevel = 0;
    int32_t maxLevel = 0;

    LevelRange() = default;
    // Out-of-range errors for a level below 1 (the first, then the last), then the order error.
    LevelRange(int32_t minLevel, int32_t maxLevel);
    // The bundle that holds the level: levels 1 to offset form the first bundle, then bundles of
    // bundleSize levels follow.
    LevelRange(int32_t level, int32_t bundleSize, int32_t offset);

    int32_t MinLevel() const { return minLevel; }
    int32_t MaxLevel() const { return maxLevel; }
    int32_t Count() const { return maxLevel - minLevel + 1; }
    LevelRange WithMinLevel(int32_t level) const { return LevelRange(level, maxLevel); }
    LevelRange WithMaxLevel(int32_t level) const { return LevelRange(minLevel, level); }
    bool Contains(int32_t level) const { return minLevel <= level && level <= maxLevel; }
    // Whether one of this range's two ends lies inside the other range; a range strictly inside
    // this one touches neither end and does not count.
    bool Intersects(const LevelRange& other) const;
    void Deconstruct(int32_t& first, int32_t& last) const {
        first = minLevel;
        last = maxLevel;
    }
    int32_t operator[](int32_t index) const;

    // Ascending levels, without memory of its own; Reset starts at the first level again.
    class Enumerator {
    public:
        Enumerator(int32_t first, int32_t last) : first_(first), last_(last) {}
        bool MoveNext();
        int32_t Current() const { return current_; }
        void Reset() {
            current_ = 0;
            next_ = 0;
        }

    private:
        int32_t first_;
        int32_t last_;
        int32_t current_ = 0;
        int32_t next_ = 0;
    };
    Enumerator GetEnumerator() const { return Enumerator(minLevel, maxLevel); }
    std::vector<int32_t> Levels() const;

    bool operator==(const LevelRange& other) const { return minLevel == other.minLevel && maxLevel == other.maxLevel; }
    int32_t GetHashCode() const;
    std::string ToString() const { return ToString('_'); }
    std::string ToString(char delimiter) const;

    static std::vector<LevelRange> CreateFrom(const std::vector<int32_t>* levels);
    static std::vector<LevelRange> CreateFrom(const std::vector<int32_t>& levels) { return CreateFrom(&levels); }
    // The delimiter is the first character that is not a digit 0-9.
    static LevelRange Parse(std::string_view text);
    // Argument errors for no or several delimiters; a part that is no number is a format error.
    static LevelRange Parse(std::string_view text, char delimiter);
    static LevelRange ParseUnderscoreDelimited(std::string_view text) { return Parse(text, '_'); }
    static LevelRange ParseHyphenDelimited(std::string_view text) { return Parse(text, '-'); }

    static const platform::JsonFields<LevelRange>& jsonFields();
};

}  // namespace ombrix::utilities::common

template <>
struct std::hash<ombrix::utilities::common::LevelRange> {
    size_t operator()(const ombrix::utilities::common::LevelRange& range) const {
        return static_cast<size_t>(static_cast<uint32_t>(range.GetHashCode()));
    }
};
