#pragma once
// What the level loader asks of the difficulty system: every level record it loads passes
// through the bound strategy before the game scene builds its boards from it.
namespace ombrix::gameplay::integration {

template <class T>
class ILevelDifficultyStrategy {
public:
    virtual ~ILevelDifficultyStrategy() = default;
    // The record to play; the strategy never changes the one it is given.
    virtual T ApplyDifficulty(const T& data) = 0;
};

}  // namespace ombrix::gameplay::integration
