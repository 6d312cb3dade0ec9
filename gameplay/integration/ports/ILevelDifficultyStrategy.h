#pragma once
// How hard the level about to be played is made for this player. The strategy answers a copy of
// the record with its difficulty applied and never changes the record it is given, so the cached
// record stays as stored and the next load of the same level applies the difficulty afresh.
#include <memory>

#include "match3/model/level/ScriptableLevel.h"

namespace ombrix::gameplay::integration {

template <class TLevel>
class ILevelDifficultyStrategy {
public:
    virtual ~ILevelDifficultyStrategy() = default;
    virtual std::shared_ptr<TLevel> ApplyDifficulty(const TLevel& level) = 0;
};

// The game before any difficulty strategy is bound: every player plays the record as stored.
class UnchangedLevelDifficulty final : public ILevelDifficultyStrategy<match3::ScriptableLevel> {
public:
    std::shared_ptr<match3::ScriptableLevel> ApplyDifficulty(const match3::ScriptableLevel& level) override {
        return std::make_shared<match3::ScriptableLevel>(level);
    }
};

}  // namespace ombrix::gameplay::integration
