#pragma once
// What IntRange and FloatRange share: two saved bounds that may stand in either order, the
// "(min;max)" text form and its parser.
#include <charconv>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ombrix::gameplay::match3 {

template <class T, class Derived>
class RangeBase {
public:
    static constexpr std::string_view format = "({0};{1})";

    T min{};
    T max{};

    RangeBase() = default;
    RangeBase(T value) : min(value), max(value) {}  // NOLINT: designer data converts
    RangeBase(T a, T b) { Set(a, b); }

    void Set(T a, T b) {
        min = a < b ? a : b;
        max = a < b ? b : a;
    }
    T Min() const { return min < max ? min : max; }
    T Max() const { return min < max ? max : min; }
    T Interval() const { return max > min ? max - min : min - max; }
    bool IsInRange(T v) const { return Min() <= v && v <= Max(); }
    bool Overlaps(const Derived& other) const {
        return IsInRange(other.min) || IsInRange(other.max) || other.IsInRange(min) || other.IsInRange(max);
    }
    Derived GetClone() const { return static_cast<const Derived&>(*this); }
    bool operator==(const RangeBase&) const = default;

protected:
    // The first match of the parser anywhere in the text; the failure names the type and the
    // expected form.
    static Derived ParseWith(std::string_view text, const std::regex& parser, std::string_view typeName,
                             std::string_view form) {
        std::match_results<std::string_view::const_iterator> match;
        if (!std::regex_search(text.begin(), text.end(), match, parser)) {
            throw std::invalid_argument("Can't to parse \"" + std::string(text) + "\" to " + std::string(typeName) +
                                        " format. It must have next format: " + std::string(form));
        }
        T values[2]{};
        for (int i = 0; i < 2; ++i) {
            const std::string digits = match[i + 1].str();
            if (std::from_chars(digits.data(), digits.data() + digits.size(), values[i]).ec != std::errc())
                throw std::out_of_range(std::string(text));
        }
        return Derived(values[0], values[1]);
    }
};

}  // namespace ombrix::gameplay::match3
