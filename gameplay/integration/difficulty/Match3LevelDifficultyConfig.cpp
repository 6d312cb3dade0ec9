/*
 * Maps the remote record and its thresholds to their JSON fields, and finds the colour table for a
 * moves-left value. Each field table is a local static, built at the first call and shared by
 * later ones. The quoted names belong to the stored format: a member can be renamed freely, but
 * changing its string stops existing records from filling it.
 */
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"

namespace ombrix::gameplay::integration {

const platform::JsonFields<Match3LevelDifficultyThresholdData>& Match3LevelDifficultyThresholdData::jsonFields() {
    using Data = Match3LevelDifficultyThresholdData;
    static const auto table = platform::JsonFields<Data>()
                                  .field("RemainingMove", &Data::RemainingMove)
                                  .field("MissionObjectsThresholdToEasen", &Data::MissionObjectsThresholdToEasen)
                                  .field("MissionObjectsThresholdToHarden", &Data::MissionObjectsThresholdToHarden)
                                  .field("DiscosThresholdToHarden", &Data::DiscosThresholdToHarden);
    return table;
}

const platform::JsonFields<Match3LevelDifficultyConfig>& Match3LevelDifficultyConfig::jsonFields() {
    using Config = Match3LevelDifficultyConfig;
    static const auto table = platform::JsonFields<Config>()
                                  .field("_version", &Config::_version)
                                  .field("IsActive", &Config::IsActive)
                                  .field("DecrementMove", &Config::DecrementMove)
                                  .field("Thresholds", &Config::Thresholds);
    return table;
}

// Searches in list order and stops at the end of the shorter list: with keys 10, 5, 3 and two
// values, 5 finds the second value and 3 finds none. The result points into values, so it must not
// be kept across a change of that list.
const match3::WeightedChipColorStrategyData* LevelDifficultyPerMovesLeftDict::Find(int32_t remainingMove) const {
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == remainingMove) return &values[i];
    return nullptr;
}

}  // namespace ombrix::gameplay::integration
