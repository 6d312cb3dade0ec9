#pragma once
// The three score thresholds of a level's stars. The level script owns the full record (its
// text form, its lookups); the board's score needs only the thresholds, so they live here.
#include <cstdint>

namespace ombrix::gameplay::match3 {

struct LevelStars {
    int32_t First = 50;
    int32_t Second = 100;
    int32_t Third = 200;
};

}  // namespace ombrix::gameplay::match3
