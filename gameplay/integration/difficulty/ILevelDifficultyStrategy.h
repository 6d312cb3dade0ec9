#pragma once
// What the level loader asks of the difficulty system: every level record it loads passes
// through the bound strategy before the game scene builds its boards from it.
#include "match3/model/level/ScriptableLevel.h"

namespace ombrix::gameplay::integration {

template <class T>
class ILevelDifficultyStrategy {
public:
    virtual ~ILevelDifficultyStrategy() = default;
    // The record to play; the strategy never changes the one it is given.
    virtual T ApplyDifficulty(const T& data) = 0;
};

// A container without the player's difficulty: every record is played as stored.
class UnchangedLevelDifficulty final : public ILevelDifficultyStrategy<match3::ScriptableLevel> {
public:
    match3::ScriptableLevel ApplyDifficulty(const match3::ScriptableLevel& level) override { return level; }
};

}  // namespace ombrix::gameplay::integration
