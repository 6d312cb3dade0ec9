/*
 * Works out from the player's current level which step of the level-reach table applies, how far
 * its cycle has run and which chest it offers. Every question starts at GetCurrentStepData, which
 * reads the table through Data; GetProgress turns the step into a position, and the two
 * availability checks read only that position. Nothing is paid here: GetCurrentReward picks a
 * chest and keeps it for the UI.
 */
#include "gameplay/integration/rewards/LevelReachController.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace ombrix::gameplay::integration {

namespace {

// Only the first three chests of a step can be drawn.
constexpr int32_t levelReachDrawnRewards = 3;

}  // namespace

const platform::JsonFields<LevelReachStepData>& LevelReachStepData::jsonFields() {
    // Built once, on the first call. The strings are the names looked up in the JSON, so renaming
    // a member must leave them as they are.
    static const auto table = platform::JsonFields<LevelReachStepData>()
                                  .field("Range", &LevelReachStepData::Range)
                                  .field("Rewards", &LevelReachStepData::Rewards);
    return table;
}

const platform::JsonFields<LevelReachData>& LevelReachData::jsonFields() {
    static const auto table = platform::JsonFields<LevelReachData>()
                                  .field("_version", &LevelReachData::_version)
                                  .field("Levels", &LevelReachData::Levels)
                                  .field("LevelReachSteps", &LevelReachData::LevelReachSteps);
    return table;
}

LevelReachController::LevelReachController(std::shared_ptr<data::CoreDataModel> coreDataModel,
                                           std::shared_ptr<LevelReachInitializer> levelReachInitializer)
    : _coreDataModel(std::move(coreDataModel)), _levelReachInitializer(std::move(levelReachInitializer)) {}

LevelReachController::LevelReachController(std::shared_ptr<LevelReachData> levelReachData,
                                           std::shared_ptr<data::CoreDataModel> coreDataModel)
    : _coreDataModel(std::move(coreDataModel)), _levelReachData(std::move(levelReachData)) {}

// Asks the loader again at each call until it delivers a record. From then on the record is never
// replaced, so the step pointers handed out stay valid as long as the controller lives.
const LevelReachData* LevelReachController::Data() {
    if (!_levelReachData && _levelReachInitializer) _levelReachData = _levelReachInitializer->CurrentData();
    return _levelReachData.get();
}

LevelReachController::StepData LevelReachController::GetCurrentStepData() {
    const auto* record = Data();
    if (!record || !_coreDataModel) return {};
    const int32_t currentLevel = _coreDataModel->currentLevel();
    // Lists of unequal length are cut to the shorter one, so both can be indexed by i.
    const size_t steps = std::min(record->Levels.size(), record->LevelReachSteps.size());
    for (size_t i = steps; i-- > 0;) {
        // The start level itself is not yet inside its step. With Levels {10, 30}, level 30 still
        // belongs to the step from 10, and level 31 is the first of the step from 30.
        if (record->Levels[i] >= currentLevel) continue;
        const auto& step = record->LevelReachSteps[i];
        // An unusable step ends the search instead of falling back to an earlier one. This also
        // keeps a zero out of the division in GetProgress.
        if (step.Range < 1) {
            platform::Log::error("LevelReachController | The step from level " + std::to_string(record->Levels[i]) +
                                 " has the range " + std::to_string(step.Range) + ": no level-reach step.");
            return {};
        }
        return {record->Levels[i], &step};
    }
    return {};
}

std::pair<int32_t, int32_t> LevelReachController::GetProgress() {
    const auto [startLevel, step] = GetCurrentStepData();
    if (!step) return {0, 0};
    // In 64 bits: a table's start level may lie anywhere an int does.
    const int64_t distance = static_cast<int64_t>(_coreDataModel->currentLevel()) - startLevel;
    // The distance is at least 1, so a remainder of 0 means a full cycle. With start 10 and Range
    // 5, level 11 gives 1, level 15 gives 0 and is turned into 5, and level 16 gives 1 again.
    auto progress = static_cast<int32_t>(distance % step->Range);
    if (progress == 0) progress = step->Range;
    return {progress, step->Range};
}

bool LevelReachController::IsSystemAvailable() { return GetProgress() != std::pair<int32_t, int32_t>{0, 0}; }

bool LevelReachController::IsRewardAvailable() {
    const auto [progress, range] = GetProgress();
    // The pair (0, 0) has to be ruled out first, as its equal halves would pass for a complete
    // range. With a Range of 1, every level of the step qualifies.
    return !(progress == 0 && range == 0) && progress == range;
}

// Does not check that the range is complete; that is for the caller to ask through
// IsRewardAvailable. Each call may draw anew and replaces the remembered chest, so a chest already
// shown should be read from GetLastRewardForUI.
std::shared_ptr<data::ConsumableData> LevelReachController::GetCurrentReward() {
    const auto [startLevel, step] = GetCurrentStepData();
    if (!step) return nullptr;
    const auto count = static_cast<int32_t>(step->Rewards.size());
    if (count == 0) {
        platform::Log::error("LevelReachController | The step from level " + std::to_string(startLevel) +
                             " has no rewards.");
        return nullptr;
    }
    // The upper bound is exclusive: two rewards give index 0 or 1, five give 0 to 2.
    const int32_t index = count == 1 ? 0 : platform::Random::Range(0, std::min(levelReachDrawnRewards, count));
    _lastGivenReward = step->Rewards[static_cast<size_t>(index)];
    return _lastGivenReward;
}

}  // namespace ombrix::gameplay::integration
