#pragma once
// Draws within designer ranges: integers over [min, max], reals over [min, max).
#include "core/random/QRandom.h"
#include "core/ranges/FloatRange.h"
#include "core/ranges/IntRange.h"

namespace brintel::utilities {

struct QRandomExtensionsForUnity {
    static int32_t Range(QRandom& generator, const ombrix::gameplay::match3::IntRange& range,
                         QRandom::Key key = std::nullopt) {
        return generator.Range(range.min, range.max, key);
    }
    static float Range(QRandom& generator, const ombrix::gameplay::match3::FloatRange& range,
                       QRandom::Key key = std::nullopt) {
        return generator.Range(range.min, range.max, key);
    }
};

}  // namespace brintel::utilities
