/*
 * Keeps a running total and works the stars out from it on each call, so no star state needs
 * updating.
 */
#include "match3/model/level/Score.h"

namespace ombrix::gameplay::match3 {

void Score::AddScore(int32_t points) {
    if (points > 0) value_ += points;
}

bool Score::StarIsReached(int32_t star) const {
    switch (star) {
        case 1: return value_ >= stars.First;
        case 2: return value_ >= stars.Second;
        case 3: return value_ >= stars.Third;
        default: return false;
    }
}

// Tests the highest threshold first: with the defaults, 120 misses 200 but meets 100, giving 2.
int32_t Score::StarCount() const {
    if (value_ >= stars.Third) return 3;
    if (value_ >= stars.Second) return 2;
    if (value_ >= stars.First) return 1;
    return 0;
}

}  // namespace ombrix::gameplay::match3
