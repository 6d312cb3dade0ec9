/*
 * Implements the cell coordinate's side steps, distances, ordering, hash, text form and plane
 * mapping. Most of them read through X() and Y(), which raise NullReferenceError on the null
 * coordinate; the hash and the text handle null themselves. Parse accepts what ToString writes,
 * null included.
 */
#include "core/geometry/int2.h"

#include <charconv>
#include <regex>
#include <stdexcept>

#include "core/geometry/Side.h"

namespace ombrix::gameplay::match3 {

namespace {

int32_t absDiff(int32_t a, int32_t b) { return a > b ? a - b : b - a; }

int32_t parseInt(const std::string& digits, std::string_view text) {
    int32_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The pattern in Parse admits just an optional minus and digits, so the failure left to catch
    // here is a number too large for int32_t.
    if (result.ec != std::errc()) throw std::out_of_range(std::string(text));
    return value;
}

}  // namespace

// A side that is not a single direction becomes the null coordinate, and adding that raises
// NullReferenceError.
int2 int2::operator+(Side side) const { return *this + Sides::ToInt2(side); }
int2 int2::operator-(Side side) const { return *this - Sides::ToInt2(side); }

int32_t int2::FourSideDistanceTo(const int2& d) const { return absDiff(X(), d.X()) + absDiff(Y(), d.Y()); }

// A diagonal step covers both axes at once, so the longer axis decides: from (0, 0) to (3, 1) it
// is 3, against 4 by four sides.
int32_t int2::EightSideDistanceTo(const int2& d) const {
    const int32_t dx = absDiff(X(), d.X());
    const int32_t dy = absDiff(Y(), d.Y());
    return dx > dy ? dx : dy;
}

int32_t int2::DistanceTo(const int2& d, DistanceType type) const {
    switch (type) {
        case DistanceType::Four: return FourSideDistanceTo(d);
        case DistanceType::Eight: return EightSideDistanceTo(d);
    }
    return 0;
}

// Raises on a null coordinate, so null cells cannot be put in a container ordered by operator<.
int32_t int2::CompareTo(const int2& d) const {
    if (X() != d.X()) return X() < d.X() ? -1 : 1;
    if (Y() != d.Y()) return Y() < d.Y() ? -1 : 1;
    return 0;
}

int32_t int2::GetHashCode() const {
    if (isNull) return 0;
    // Unsigned arithmetic wraps instead of overflowing. Different cells may collide: (1, 0) and
    // (0, 7) both give 644.
    return static_cast<int32_t>(static_cast<uint32_t>(_x) * 7u + static_cast<uint32_t>(_y) + 637u);
}

std::string int2::ToString() const {
    if (isNull) return std::string(nullText);
    return "(" + std::to_string(_x) + ", " + std::to_string(_y) + ")";
}

int2 int2::Parse(std::string_view text) {
    if (text == nullText) return Null;
    static const std::regex parser(R"(\((-?\d+)\,\s*(-?\d+)\))");
    std::match_results<std::string_view::const_iterator> match;
    // Searches rather than matches the whole text, so surrounding characters are ignored. Spaces
    // are accepted after the comma but not before it.
    if (!std::regex_search(text.begin(), text.end(), match, parser)) {
        throw std::invalid_argument("Can't to parse \"" + std::string(text) +
                                    "\" to int2 format. It must have next format: (int,int)");
    }
    return {parseInt(match[1].str(), text), parseInt(match[2].str(), text)};
}

platform::Vector3 int2::ToVector3(brintel::Asix3D plane, bool inverse) const {
    // The swap comes before the plane is chosen: (3, 5) inverted into XZ gives (5, 0, 3).
    const float a = static_cast<float>(inverse ? Y() : X());
    const float b = static_cast<float>(inverse ? X() : Y());
    switch (plane) {
        case brintel::Asix3D::XY: return {a, b, 0.0f};
        case brintel::Asix3D::XZ: return {a, 0.0f, b};
        case brintel::Asix3D::YZ: return {0.0f, a, b};
    }
    return platform::Vector3::zero();
}

}  // namespace ombrix::gameplay::match3
