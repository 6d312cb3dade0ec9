#pragma once
// A range of reals from designer data, printed as "(min;max)" in the invariant form.
#include <string>
#include <string_view>

#include "core/ranges/RangeBase.h"

namespace ombrix::gameplay::match3 {

class FloatRange : public RangeBase<float, FloatRange> {
public:
    using RangeBase::RangeBase;

    float Lerp(float t) const;
    // Where v lies between min and max (0 at min, 1 at max), not clamped; 0 for an empty range.
    float GetTime(float v) const { return min == max ? 0.0f : (v - min) / (max - min); }
    float Clamp(float v) const { return v < min ? min : (v > max ? max : v); }
    std::string ToString() const;
    static FloatRange Parse(std::string_view text);

    bool operator==(const FloatRange&) const = default;
};

}  // namespace ombrix::gameplay::match3
