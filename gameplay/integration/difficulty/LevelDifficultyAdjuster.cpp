/*
 * Turns the whole days between the stored quit date and the current time into difficulty steps and
 * takes them off the player's level. The constructor checks its dependencies and runs the
 * calculation at once, so making the object is the adjustment, and no public method repeats it.
 * Every guard returns before the model is touched, so a skipped run raises no change event.
 */
#include "gameplay/integration/difficulty/LevelDifficultyAdjuster.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace {
constexpr const char* AdjusterName = "LevelDifficultyAdjuster";
constexpr int64_t SecondsPerDay = 24 * 60 * 60;
}  // namespace

LevelDifficultyAdjuster::LevelDifficultyAdjuster(std::shared_ptr<utilities::common::IDateTimeNowProvider> nowProvider,
                                                 std::shared_ptr<data::CoreDataModel> coreDataModel,
                                                 std::shared_ptr<LevelDifficultyDataModel> difficultyDataModel,
                                                 int32_t decreaseDifficultyForDays)
    : _nowProvider(std::move(nowProvider)),
      _coreDataModel(std::move(coreDataModel)),
      _difficultyDataModel(std::move(difficultyDataModel)),
      _decreaseDifficultyForDays(decreaseDifficultyForDays) {
    // Adjust uses all three without a test of its own, so they are checked before it runs.
    if (!_nowProvider || !_coreDataModel || !_difficultyDataModel)
        throw std::invalid_argument("LevelDifficultyAdjuster needs a clock and both models");
    Adjust();
}

void LevelDifficultyAdjuster::Adjust() {
    const int64_t quit = _coreDataModel->lastAppQuitDate();
    if (quit < 1) {
        platform::Log::info(
            fmt::format("{0}: Won't adjust because LastAppQuitDate is '{1}' (Not set yet.)", AdjusterName, quit));
        return;
    }
    const int64_t elapsed = _nowProvider->utcNowTimestamp() - quit;
    if (elapsed < 0) {
        platform::Log::exception("Current date cannot be smaller than last app quit date! Returning...");
        return;
    }
    // The division drops the started day: 172,799 seconds are 1 day and stop at the next check,
    // 172,800 are 2 and go on.
    const int64_t days = elapsed / SecondsPerDay;
    if (days < 2) {
        platform::Log::info(fmt::format("{0}: Difference is less than 2 days ({1}).", AdjusterName,
                                        static_cast<double>(elapsed) / SecondsPerDay) +
                            " Won't do any adjustment.");
        return;
    }
    // A step of no days would divide by zero; such a setting turns the easing off.
    if (_decreaseDifficultyForDays < 1) {
        platform::Log::error(fmt::format("{0}: decreaseDifficultyForDays is {1}; no adjustment.", AdjusterName,
                                         _decreaseDifficultyForDays));
        return;
    }
    // Again only full steps count: 5 days with a step of 2 give 5 / 2 = 2, so level 3 becomes 1.
    // With a step of 7 they give 0, and the same level is stored again, which still raises the
    // change event.
    const int64_t decrease = days / _decreaseDifficultyForDays;
    const int32_t old = _difficultyDataModel->DifficultyLevel();
    // Long absences are clamped before the 32-bit subtraction can wrap.
    const int64_t wanted = static_cast<int64_t>(old) - decrease;
    // The narrowing cast cannot overflow: decrease is not negative, so wanted is at most old, and
    // the low side is replaced by the minimum. With a minimum of 0, level 1 less 4 is -3 and is
    // stored as 0.
    _difficultyDataModel->SetDifficultyLevel(static_cast<int32_t>(
        wanted < LevelDifficultyDataModel::MinDifficultyLevel ? LevelDifficultyDataModel::MinDifficultyLevel : wanted));
    // The new level is read back from the model, so after clamping the logged decrease can be
    // larger than the real drop.
    platform::Log::info(
        fmt::format("{0}: Difference is '{1}', current difficulty was '{2}', ", AdjusterName, days, old) +
        fmt::format("decreased it by '{0}', new difficulty is '{1}'", decrease,
                    _difficultyDataModel->DifficultyLevel()));
}

}  // namespace ombrix::gameplay::integration
