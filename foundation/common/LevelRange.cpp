/*
 * Builds, checks, cuts, packs and parses level ranges. The two-level constructor is the gate:
 * bundles, packed runs and parsed text all pass through it, so each of them either keeps 1 <=
 * minLevel <= maxLevel or throws.
 */
#include "foundation/common/LevelRange.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "foundation/extensions/IntExtensions.h"
#include "foundation/extensions/StringExtensions.h"
#include "platform/base/Exceptions.h"

namespace ombrix::utilities::common {

namespace {

namespace ext = ombrix::utilities::common::extensions;

void requireLevel(int32_t value, const char* name) {
    if (value >= 1) return;
    const std::string message = fmt::format(fmt::runtime("{0} ({1}) cannot be less than 1."), name, value);
    throw std::out_of_range(platform::argumentOutOfRangeMessage(message, name, std::to_string(value)));
}

bool isRangeBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal 32-bit integer with blanks around it and an optional sign, as the engine reads one.
int32_t parseLevel(std::string_view text) {
    while (!text.empty() && isRangeBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isRangeBlank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This test comes before the overflow test because from_chars consumes all the digits of a
    // number that is too large and so still reaches the end. Text such as "12a" stops early and
    // fails here; empty text needs its own test, since its end is also its start.
    if (text.empty() || end != text.data() + text.size()) {
        throw platform::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
    }
    if (error == std::errc::result_out_of_range) {
        throw platform::FormatException("Value was either too large or too small for an Int32.");
    }
    return value;
}

}  // namespace

MaxLevelLessThanMinLevelException::MaxLevelLessThanMinLevelException(int32_t minLevel, int32_t maxLevel)
    : std::out_of_range(fmt::format(fmt::runtime(ExceptionMessageFormat), minLevel, maxLevel)) {}

LevelRange::LevelRange(int32_t first, int32_t last) {
    requireLevel(first, "minLevel");
    requireLevel(last, "maxLevel");
    // Both members are set after the checks, so a refused pair leaves no half-built range.
    if (last < first) throw MaxLevelLessThanMinLevelException(first, last);
    minLevel = first;
    maxLevel = last;
}

LevelRange::LevelRange(int32_t level, int32_t bundleSize, int32_t offset) {
    if (level < 1) {
        const std::string message = fmt::format(fmt::runtime("level ({0}) cannot be less than 1."), level);
        throw std::out_of_range(platform::argumentOutOfRangeMessage(message, "level", std::to_string(level)));
    }
    if (offset < level) {
        // Rounds the distance past the offset up to whole bundles. With offset 10 and bundle size
        // 5, level 12 is 2 past the offset, which rounds up to 5, so the last level is 15 and the
        // range is 11 to 15.
        const int32_t last = offset + ext::IntExtensions::ToNextMultipleOf(level - offset, bundleSize);
        *this = LevelRange(last - bundleSize + 1, last);
        return;
    }
    *this = LevelRange(1, offset);
}

// The answer depends on which range asks: 3-5 intersects 1-10, but 1-10 asked about 3-5 answers
// false.
bool LevelRange::Intersects(const LevelRange& other) const {
    return (other.minLevel <= minLevel && minLevel <= other.maxLevel) ||
           (other.minLevel <= maxLevel && maxLevel <= other.maxLevel);
}

int32_t LevelRange::operator[](int32_t index) const {
    // The highest valid index, one less than the count: range 5-10 takes indexes 0 to 5 and gives
    // level 5 for index 0.
    const int32_t last = maxLevel - minLevel;
    if (index < 0 || index > last) {
        const std::string message = fmt::format(fmt::runtime("Index ({0}) out of range [0, {1}]"), index, last);
        throw std::out_of_range(platform::argumentOutOfRangeMessage(message, "index", std::to_string(index)));
    }
    return minLevel + index;
}

// next_ is an offset from the first level, not a level. At the end it stays put, so further calls
// keep returning false and Current reads 0.
bool LevelRange::Enumerator::MoveNext() {
    if (next_ > last_ - first_) {
        current_ = 0;
        return false;
    }
    current_ = first_ + next_;
    ++next_;
    return true;
}

std::vector<int32_t> LevelRange::Levels() const {
    std::vector<int32_t> levels;
    for (auto it = GetEnumerator(); it.MoveNext();) levels.push_back(it.Current());
    return levels;
}

int32_t LevelRange::GetHashCode() const {
    // Multiplied as unsigned so that large levels wrap round, where a signed overflow would be
    // undefined. Range 5-10 gives 1985 xor 10, which is 1995.
    const uint32_t product = static_cast<uint32_t>(minLevel) * 397u;
    return static_cast<int32_t>(product ^ static_cast<uint32_t>(maxLevel));
}

std::string LevelRange::ToString(char delimiter) const {
    return fmt::format(fmt::runtime("{0}{1}{2}"), minLevel, delimiter, maxLevel);
}

// Sorts the levels and closes a run at each step that is not exactly one: 3, 1, 2, 7 gives 1-3 and
// 7-7, while 1, 2, 2, 3 gives 1-2 and 2-3. A null or empty list gives no ranges, and a level below
// 1 makes the range constructor throw.
std::vector<LevelRange> LevelRange::CreateFrom(const std::vector<int32_t>* levels) {
    std::vector<LevelRange> ranges;
    if (!levels || levels->empty()) return ranges;
    if (levels->size() == 1) {
        ranges.emplace_back(levels->front(), levels->front());
        return ranges;
    }
    // Sorting a copy leaves the caller's list in its own order.
    std::vector<int32_t> sorted = *levels;
    std::sort(sorted.begin(), sorted.end());
    int32_t runStart = sorted.front();
    for (size_t i = 1; i < sorted.size(); ++i) {
        // A repeated level also ends a run: only a step of exactly one continues it.
        if (static_cast<int64_t>(sorted[i]) - sorted[i - 1] != 1) {
            ranges.emplace_back(runStart, sorted[i - 1]);
            runStart = sorted[i];
        }
    }
    // The loop closes a run only when the next one begins, so the last run is still open here.
    ranges.emplace_back(runStart, sorted.back());
    return ranges;
}

LevelRange LevelRange::Parse(std::string_view text) {
    // A leading blank or sign is taken as the delimiter too: "-5_10" splits at the minus, and its
    // empty first part is then a format error.
    const auto found = std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; });
    // With every character a digit there is no delimiter, which the two-part parse refuses.
    const char delimiter = found == text.end() ? '\0' : *found;
    return Parse(text, delimiter);
}

LevelRange LevelRange::Parse(std::string_view text, char delimiter) {
    // Going through unsigned char keeps a byte above 127 from being sign-extended into a different
    // 16-bit character.
    const int count = ext::StringExtensions::Count(text, static_cast<char16_t>(static_cast<unsigned char>(delimiter)));
    if (count == 0 || delimiter == '\0')
        throw std::invalid_argument("The given input contains no instances of the specified delimiter.");
    if (count > 1)
        throw std::invalid_argument("The given input contains multiple instances of the specified delimiter.");
    const size_t at = text.find(delimiter);
    // Both parts may carry blanks, and the constructor still checks them: "5_10" gives 5-10, but
    // "10_5" throws the order error.
    return LevelRange(parseLevel(text.substr(0, at)), parseLevel(text.substr(at + 1)));
}

// The table is built on the first call and then shared. Its names are the keys of the stored form,
// so renaming one would stop existing data from matching.
const platform::JsonFields<LevelRange>& LevelRange::jsonFields() {
    static const auto table = platform::JsonFields<LevelRange>()
                                  .field("minLevel", &LevelRange::minLevel)
                                  .field("maxLevel", &LevelRange::maxLevel);
    return table;
}

}  // namespace ombrix::utilities::common
