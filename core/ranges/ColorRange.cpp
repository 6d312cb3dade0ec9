/*
 * Builds a gradient with colour and alpha keys at times 0 and 1, taking alpha from the stored
 * colours.
 */
#include "core/ranges/ColorRange.h"

namespace ombrix::gameplay::match3 {

platform::Gradient ColorRange::ToGradient() const {
    platform::Gradient gradient;
    gradient.SetKeys({{startHSB().ToColor(false), 0.0f}, {endHSB().ToColor(false), 1.0f}},
                     {{start.a, 0.0f}, {end.a, 1.0f}});
    return gradient;
}

}  // namespace ombrix::gameplay::match3
