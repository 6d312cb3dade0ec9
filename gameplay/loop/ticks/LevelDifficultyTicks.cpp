/*
 * Moves the stored difficulty level one step up or down through the shared data model and logs the
 * change. The two ticks mirror each other: a preference check, a read of the old level, a write,
 * then a second read for the log. Neither waits anywhere between the read and the write.
 */
#include "gameplay/loop/ticks/LevelDifficultyTicks.h"

#include <fmt/format.h>

#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/difficulty/LevelDifficultyInstallers.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

namespace {

using integration::LevelDifficultyDataModel;

const char* MaxMark(int32_t level) { return level == LevelDifficultyDataModel::MaxDifficultyLevel ? " (Max)" : ""; }
const char* MinMark(int32_t level) { return level == LevelDifficultyDataModel::MinDifficultyLevel ? " (Min)" : ""; }

}  // namespace

void TickIncreaseLevelDifficulty::Construct(std::shared_ptr<LevelDifficultyDataModel> levelDifficultyDataModel) {
    _levelDifficultyDataModel = std::move(levelDifficultyDataModel);
}

platform::Routine TickIncreaseLevelDifficulty::Tick() {
    // The check stands before the first use of the model, so a switched-off system leaves the
    // level as it was.
    if (!integration::LevelDifficultyMatch3Installer::SystemWasActiveInPref()) {
        platform::Log::info("Level Difficulty: System was not active in pref, won't increase difficulty.");
        co_return;
    }
    const int32_t old = _levelDifficultyDataModel->DifficultyLevel();
    _levelDifficultyDataModel->SetDifficultyLevel(old + 1);
    // Read back instead of assuming old + 1: the model decides which value it keeps, and the log
    // must show that one.
    const int32_t now = _levelDifficultyDataModel->DifficultyLevel();
    // The old level may have been at either end, so it is tested against both marks; a step up
    // from the minimum logs it with "(Min)".
    platform::Log::info(fmt::format("Level Difficulty: Increased difficulty to '{0}{1}', ", now, MaxMark(now)) +
                        fmt::format("it was '{0}{1}{2}'", old, MaxMark(old), MinMark(old)));
}

void TickDecreaseLevelDifficulty::Construct(std::shared_ptr<LevelDifficultyDataModel> levelDifficultyDataModel) {
    _levelDifficultyDataModel = std::move(levelDifficultyDataModel);
}

platform::Routine TickDecreaseLevelDifficulty::Tick() {
    if (!integration::LevelDifficultyMatch3Installer::SystemWasActiveInPref()) {
        platform::Log::info("Level Difficulty: System was not active in pref, won't decrease difficulty.");
        co_return;
    }
    const int32_t old = _levelDifficultyDataModel->DifficultyLevel();
    _levelDifficultyDataModel->SetDifficultyLevel(old - 1);
    const int32_t now = _levelDifficultyDataModel->DifficultyLevel();
    // The marks swap roles here: a step down can arrive at the minimum, so the new level is tested
    // against that end only.
    platform::Log::info(fmt::format("Level Difficulty: Decreased difficulty to '{0}{1}', ", now, MinMark(now)) +
                        fmt::format("it was '{0}{1}{2}'", old, MinMark(old), MaxMark(old)));
}

void RegisterLevelDifficultyTicks(TickRegistry& registry) {
    registry.Register<TickIncreaseLevelDifficulty>("TickIncreaseLevelDifficulty");
    registry.Register<TickDecreaseLevelDifficulty>("TickDecreaseLevelDifficulty");
}

}  // namespace ombrix::gameplay::loop
