#pragma once
// A copy of a colour with another alpha; the colour passed in stays as it was. The several
// names are the ones the game's code grew over time, all of one operation.
#include "platform/base/Color.h"

namespace ombrix::utilities::common::extensions {

class ColorExtensions {
public:
    static platform::Color WithA(platform::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    static platform::Color WithAlpha(platform::Color color, float alpha) { return WithA(color, alpha); }
    static platform::Color SetA(platform::Color color, float alpha) { return WithA(color, alpha); }
    static platform::Color SetAlpha(platform::Color color, float alpha) { return WithA(color, alpha); }
};

}  // namespace ombrix::utilities::common::extensions

namespace extentionsassembly {

class ColorExtensions {
public:
    static platform::Color SetAlpha(platform::Color color, float alpha) {
        return ombrix::utilities::common::extensions::ColorExtensions::WithA(color, alpha);
    }
};

}  // namespace extentionsassembly
