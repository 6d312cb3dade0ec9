#pragma once
// The strategy of the active system. Every level it is handed loads as a copy with the remote
// record's DecrementMove moves taken off (never fewer than one move), and the record's
// moves-left thresholds are kept for the level that is about to be played.
#include <cstdint>
#include <map>
#include <memory>

#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "match3/model/level/ScriptableLevel.h"

namespace ombrix::gameplay::integration {

class LevelDifficultyDataModel;

class DefaultDifficulty final : public ILevelDifficultyStrategy<match3::ScriptableLevel> {
public:
    DefaultDifficulty(std::shared_ptr<LevelDifficultyDataModel> levelDifficultyDataModel,
                      std::shared_ptr<LevelDifficultyConfig> defaultDifficultyData,
                      std::shared_ptr<Match3LevelDifficultyInitializer> initializer);

    // A record without a readable move limit, or a missing remote record, loads as an unchanged
    // copy with an error line.
    match3::ScriptableLevel ApplyDifficulty(const match3::ScriptableLevel& data) override;

    // The thresholds of the level last loaded, by moves left.
    const std::map<int32_t, Match3LevelDifficultyThresholdData>& DifficultyThresholds() const {
        return _difficultyThresholds;
    }
    int32_t CurrentLevel() const { return _currentLevel; }

private:
    void RebuildThresholds(const Match3LevelDifficultyConfig& record);

    std::shared_ptr<LevelDifficultyDataModel> _levelDifficultyDataModel;
    std::shared_ptr<LevelDifficultyConfig> _defaultDifficultyData;
    std::shared_ptr<Match3LevelDifficultyInitializer> _initializer;
    std::map<int32_t, Match3LevelDifficultyThresholdData> _difficultyThresholds;
    int32_t _currentLevel = 0;
};

}  // namespace ombrix::gameplay::integration
