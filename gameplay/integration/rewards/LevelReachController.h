#pragma once
// The level-reach table: from each start level of `Levels` on, every `Range` levels pay a chest.
// The controller answers which step the current level falls in, how far into the step's range
// the player is (1, 2, ..., Range, 1, ... as levels are won past the start), whether the range is
// complete, and picks the chest: the only reward of a step, or one of its first three.
//
// The table may come from remote configuration, so a step that cannot work is not used: a
// `Range` below 1 counts as no step (logged), and a step without rewards pays none (logged). A
// step of two rewards draws from both.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

struct LevelReachStepData {
    // The length of the step's cycle in levels.
    int32_t Range = 0;
    // The possible chests; the first three can be drawn.
    std::vector<std::shared_ptr<data::ConsumableData>> Rewards;

    static const platform::JsonFields<LevelReachStepData>& jsonFields();
};

struct LevelReachData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Gameplay.LevelReach.LevelReachData";

    int32_t _version = 0;
    // The start level of each step, ascending; LevelReachSteps holds the step at the same index.
    std::vector<int32_t> Levels;
    std::vector<LevelReachStepData> LevelReachSteps;

    int version() const override { return _version; }
    int32_t Version() const { return _version; }

    static const platform::JsonFields<LevelReachData>& jsonFields();
};

class LevelReachInitializer final : public config::RemoteServiceDataInitializer<LevelReachData> {
public:
    static config::PathData DefaultPath() { return {"lr", "LevelReach", "LevelReach"}; }
    LevelReachInitializer(platform::FrameTasks& timers, config::PathData pathData,
                          std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class LevelReachController {
public:
    struct StepData {
        int32_t startLevel = 0;
        // Null when the current level lies before every step.
        const LevelReachStepData* step = nullptr;
    };

    // The record is taken from the loader once, at the first question after it has one.
    LevelReachController(std::shared_ptr<data::CoreDataModel> coreDataModel,
                         std::shared_ptr<LevelReachInitializer> levelReachInitializer);
    LevelReachController(std::shared_ptr<LevelReachData> levelReachData,
                         std::shared_ptr<data::CoreDataModel> coreDataModel);

    StepData GetCurrentStepData();
    // (progress, range); (0, 0) without a step.
    std::pair<int32_t, int32_t> GetProgress();
    bool IsSystemAvailable();
    bool IsRewardAvailable();
    // Picks the step's chest and remembers it; null without a step or without rewards.
    std::shared_ptr<data::ConsumableData> GetCurrentReward();
    const std::shared_ptr<data::ConsumableData>& GetLastRewardForUI() const { return _lastGivenReward; }

private:
    const LevelReachData* Data();

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<LevelReachInitializer> _levelReachInitializer;
    std::shared_ptr<LevelReachData> _levelReachData;
    std::shared_ptr<data::ConsumableData> _lastGivenReward;
};

}  // namespace ombrix::gameplay::integration
