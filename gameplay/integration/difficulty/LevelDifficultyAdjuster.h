#pragma once
// Eases the game for a player coming back after a long absence: one difficulty step off for
// every decreaseDifficultyForDays whole days since the game was last left, once, when the
// adjuster is made at start-up. Less than two days away, no quit date yet, or a clock before the
// quit date change nothing.
#include <cstdint>
#include <memory>

namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}

namespace ombrix::gameplay::integration {

class LevelDifficultyDataModel;

class LevelDifficultyAdjuster {
public:
    LevelDifficultyAdjuster(std::shared_ptr<utilities::common::IDateTimeNowProvider> nowProvider,
                            std::shared_ptr<data::CoreDataModel> coreDataModel,
                            std::shared_ptr<LevelDifficultyDataModel> difficultyDataModel,
                            int32_t decreaseDifficultyForDays);

private:
    void Adjust();

    std::shared_ptr<utilities::common::IDateTimeNowProvider> _nowProvider;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<LevelDifficultyDataModel> _difficultyDataModel;
    int32_t _decreaseDifficultyForDays;
};

}  // namespace ombrix::gameplay::integration
