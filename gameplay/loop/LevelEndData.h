#pragma once
// The record of a finished level that later steps and the map read: how many moves it had and
// kept, the play attempt, the crown stages before and after, and which level and revision.
#include <cstdint>

namespace ombrix::gameplay::loop {

struct LevelEndData {
    int32_t totalMoveCount = 0;
    int32_t remainingMove = 0;
    int32_t playAttempt = 0;
    int32_t previousCrownStage = 0;
    int32_t newCrownStage = 0;
    int32_t level = 0;
    int32_t revisionNumber = 0;
    int32_t coinFromGameWin = 0;
    int32_t subLevel = 0;
};

}  // namespace ombrix::gameplay::loop
