#pragma once
// The level's goals for whoever shows or judges them: the level-play and retry popups, the top
// bar, the play-on offer and the win check. One provider per scene; the game scene's reads the
// goals of the boards in play.
//
// The merged list shows one entry per goal kind with the amounts of every field summed. It is
// made once per provider and kept: asking again neither adds the amounts again nor picks up a
// later level. An entry of the merged list is a view over the goals it sums, so merging never
// touches a goal in play. Goals whose items go to a collector obstacle are never listed there.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/integration/GameLoopFieldData.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/rules/ports/IMissionEntry.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {
class CollectionGoal;
class GameplayItemCreator;
class GameplayPrefabsContainer;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::integration {

using MissionEntries = std::vector<std::shared_ptr<match3::IMissionEntry>>;

class ILevelDataProvider {
public:
    virtual ~ILevelDataProvider() = default;
    virtual int32_t LevelNumber() const = 0;
    // -1 when there is no level or the field index is not one of the level's fields.
    virtual int32_t GetMissionsCount(int32_t fieldIndex) = 0;
    virtual int32_t GetMissionsCount() = 0;
    virtual MissionEntries GetMissionEntries() = 0;
    // None when the field has no goals to give.
    virtual std::optional<MissionEntries> GetMissionEntries(int32_t fieldIndex) = 0;
};

// One entry of the merged list: the goals of one kind over all fields.
class MergedMissionEntry final : public match3::IMissionEntry {
public:
    explicit MergedMissionEntry(std::shared_ptr<match3::CollectionGoal> first);
    void Add(std::shared_ptr<match3::CollectionGoal> goal);

    std::string GetMainType() override { return mainType_; }
    std::string GetSubType() override;
    // The summed amount of every goal of the kind.
    int32_t GetMaxAmount() override { return amount_; }
    // Complete when every goal of the kind is.
    bool IsMissionCompleted() override;
    std::optional<platform::Sprite> GetSprite() override;
    const std::string& MissionTypeCache() const override { return missionTypeCache_; }
    void SetMissionTypeCache(std::string value) override { missionTypeCache_ = std::move(value); }

    const std::vector<std::shared_ptr<match3::CollectionGoal>>& goals() const { return goals_; }

private:
    std::vector<std::shared_ptr<match3::CollectionGoal>> goals_;
    std::string mainType_;
    int32_t amount_ = 0;
    std::string missionTypeCache_;
};

class Match3LevelDataProvider : public ILevelDataProvider {
public:
    using GoalPair = std::pair<int32_t, std::shared_ptr<match3::CollectionGoal>>;

    void Construct(std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> scriptableLevelDataCarrier);

    int32_t LevelNumber() const override;
    int32_t GetMissionsCount(int32_t fieldIndex) override;
    int32_t GetMissionsCount() override;
    MissionEntries GetMissionEntries() override;
    std::optional<MissionEntries> GetMissionEntries(int32_t fieldIndex) override;

    using Goals = std::vector<std::shared_ptr<match3::CollectionGoal>>;
    // None when there is no board to take them from.
    virtual std::optional<Goals> GetGoals(int32_t fieldIndex) = 0;
    virtual std::vector<GoalPair> GetGoals() = 0;

    // Goals whose items go to a collector obstacle rather than the top bar.
    static bool IsCollectorGoal(const match3::CollectionGoal& goal);

protected:
    const std::vector<std::shared_ptr<MergedMissionEntry>>& GetDistinctGoals();

    std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> _scriptableLevelDataCarrier;

private:
    std::vector<std::shared_ptr<MergedMissionEntry>> _distinctGoals;
};

// The game scene's provider: the goals registered on the level's boards.
class Match3LevelDataProviderGame final : public Match3LevelDataProvider {
public:
    using FieldDataCarrier = match3::DataCarrier<loop::GameLoopFieldData>;

    void Construct(std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> scriptableLevelDataCarrier,
                   std::shared_ptr<FieldDataCarrier> fieldDataCarrier);

    // The live goals of the board in play, whatever the index; none without a board in play.
    std::optional<Goals> GetGoals(int32_t fieldIndex) override;
    // Every board's goals in board order, collector goals left out.
    std::vector<GoalPair> GetGoals() override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
};

// The map scene's provider: fresh goals made from the level record, before any board exists.
// A goal record that names no goal content is left out, with a log line.
class Match3LevelDataProviderMap final : public Match3LevelDataProvider {
public:
    void Construct(std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> scriptableLevelDataCarrier,
                   std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<match3::GameplayPrefabsContainer> gameplayPrefabsContainer,
                   std::shared_ptr<match3::GameplayItemCreator> gameplayItemCreator);

    // The goals of that field record, in order; none only without a level record.
    std::optional<Goals> GetGoals(int32_t fieldIndex) override;
    // The goal records of every field, collector goals left out; an empty field keeps its index.
    std::vector<GoalPair> GetGoals() override;

private:
    std::shared_ptr<platform::Instantiator> Instantiator;
    std::shared_ptr<match3::GameplayPrefabsContainer> GameplayPrefabsContainer;
    std::shared_ptr<match3::GameplayItemCreator> GameplayItemCreator;
};

}  // namespace ombrix::gameplay::integration
