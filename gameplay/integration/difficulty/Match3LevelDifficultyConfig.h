#pragma once
// The records of the dynamic difficulty. Match3LevelDifficultyConfig is remote-configurable
// (cached as "m3ldif", remote key "LevelDifficulty", shipped as "LevelDifficulty"): the switch of
// the whole system, the moves taken off every level and the moves-left thresholds at which a
// running level is judged. LevelDifficultyConfig is the designer's table behind a threshold: per
// moves-left value, one spawn-rate modifier per difficulty level and the goal-colour cap.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "match3/rules/spawning/ChipColorStrategy.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

struct Match3LevelDifficultyThresholdData {
    // The moves left at which the threshold is hit; its key.
    int32_t RemainingMove = 0;
    // More goal items left than this lowers the level by one.
    int32_t MissionObjectsThresholdToEasen = 0;
    // Fewer goal items left than this raises it by one.
    int32_t MissionObjectsThresholdToHarden = 0;
    // More colour-clearing pieces on the board than this raises it by one.
    int32_t DiscosThresholdToHarden = 0;

    static const platform::JsonFields<Match3LevelDifficultyThresholdData>& jsonFields();
};

struct Match3LevelDifficultyConfig final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Gameplay.LevelDifficulty.Match3LevelDifficultyConfig";

    int32_t _version = 0;
    bool IsActive = false;
    int32_t DecrementMove = 0;
    std::vector<Match3LevelDifficultyThresholdData> Thresholds;

    int version() const override { return _version; }
    int32_t Version() const { return _version; }

    static const platform::JsonFields<Match3LevelDifficultyConfig>& jsonFields();
};

class Match3LevelDifficultyInitializer final
    : public config::RemoteServiceDataInitializer<Match3LevelDifficultyConfig> {
public:
    static config::PathData DefaultPath() { return {"m3ldif", "LevelDifficulty", "LevelDifficulty"}; }
    Match3LevelDifficultyInitializer(platform::FrameTasks& timers, config::PathData pathData,
                                     std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

// The serializable dictionary from a moves-left value to its colour table, kept as the two
// parallel lists it is stored as. A key listed twice answers with its first entry.
struct LevelDifficultyPerMovesLeftDict {
    std::vector<int32_t> keys;
    std::vector<match3::WeightedChipColorStrategyData> values;

    // None when the key is missing or has no value beside it.
    const match3::WeightedChipColorStrategyData* Find(int32_t remainingMove) const;
};

struct LevelDifficultyConfig {
    LevelDifficultyPerMovesLeftDict ColorStrategyConfigPerMovesLeft;
};

}  // namespace ombrix::gameplay::integration
