/*
 * Collects level numbers from the catalog's locator keys and answers range questions from their
 * extremes. Refresh fixes the order of the steps: the extremes are read from the filled set, and
 * the gap check compares them with its size.
 */
#include "level_entry/bundles/LevelNumberValidator.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/content/ContentSystem.h"

namespace ombrix::systems::bundles {

namespace {
constexpr std::string_view LevelPrefix = "Level_";
}  // namespace

LevelNumberValidator& LevelNumberValidator::Instance() {
    static LevelNumberValidator validator;
    return validator;
}

void LevelNumberValidator::Refresh(const platform::ContentSystem& content) {
    FindLevels(content.ResourceLocatorKeys());
    FindMinMax();
    ValidateLevelCount();
}

void LevelNumberValidator::FindLevels(const std::vector<std::vector<std::string>>& locators) {
    _levels.clear();
    if (locators.empty()) {
        platform::Log::error("Failed to find a resource locator.");
        return;
    }
    for (const auto& keys : locators) {
        for (const auto& key : keys) {
            if (key.rfind(LevelPrefix, 0) != 0) continue;
            const char* first = key.data() + LevelPrefix.size();
            const char* last = key.data() + key.size();
            int number = 0;
            const auto [end, error] = std::from_chars(first, last, number);
            // All of the rest must be a number: "Level_12b" stops before the b, "Level_" has
            // nothing to read, and a number too large for int sets the error.
            if (error != std::errc() || end != last || first == last) {
                platform::Log::error("Failed to parse level of (" + key + ")");
                continue;
            }
            // A level listed by several locators counts once, since the set drops duplicates.
            _levels.insert(number);
        }
    }
    // Must happen before FindMinMax, or -1 and 9999 would become the extremes.
    for (int test : TestLevels) _levels.erase(test);
}

void LevelNumberValidator::FindMinMax() {
    // With no levels Min ends up above Max, so IsLevelAvailable is false for every number.
    Min = _levels.empty() ? INT_MAX : *_levels.begin();
    Max = _levels.empty() ? INT_MIN : *_levels.rbegin();
}

void LevelNumberValidator::ValidateLevelCount() const {
    // With no level at all there is no numbering to have a gap in.
    if (_levels.empty()) return;
    // Levels 1, 2 and 4 give 4 expected against 3 actual. The 64-bit type keeps the subtraction
    // from overflowing.
    const int64_t expected = static_cast<int64_t>(Max) - Min + 1;
    const auto actual = static_cast<int64_t>(_levels.size());
    if (expected != actual)
        platform::Log::exception(fmt::format(
            fmt::runtime("Expected level count ({0}) doesn't match actual level count ({1})."), expected, actual));
}

int LevelNumberValidator::GetClampedLevel(int level) const {
    // std::clamp requires the lower bound not to exceed the upper one, so an empty range hands the
    // level back unchanged.
    if (Min > Max) return level;
    return std::clamp(level, Min, Max);
}

}  // namespace ombrix::systems::bundles
