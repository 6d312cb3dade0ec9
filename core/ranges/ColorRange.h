/*
 * Keeps both ends as platform::Color only; the HSB constructor, getters and setters convert on
 * every call, so an HSB value read back is recomputed from the stored colour.
 */
#pragma once
// Two colours a designer picks as the ends of a blend.
#include "core/color/HSBColor.h"
#include "platform/base/Color.h"
#include "platform/base/Gradient.h"

namespace ombrix::gameplay::match3 {

struct ColorRange {
    platform::Color start;
    platform::Color end;

    ColorRange() = default;
    // Both ends are equal, and explicit keeps a lone colour from silently becoming a range.
    explicit ColorRange(platform::Color colour) : start(colour), end(colour) {}
    ColorRange(platform::Color start_, platform::Color end_) : start(start_), end(end_) {}
    ColorRange(const HSBColor& startHSB_, const HSBColor& endHSB_)
        : start(startHSB_.ToColor(false)), end(endHSB_.ToColor(false)) {}

    HSBColor startHSB() const { return HSBColor::FromColor(start); }
    HSBColor endHSB() const { return HSBColor::FromColor(end); }
    void startHSB(const HSBColor& value) { start = value.ToColor(false); }
    void endHSB(const HSBColor& value) { end = value.ToColor(false); }

    platform::Gradient ToGradient() const;
};

}  // namespace ombrix::gameplay::match3
