/*
 * Answers how hard a level is from two sets of level numbers that Construct fills from the lists
 * read out of JSON. Until Construct has run both sets are empty and each level counts as normal.
 * The state and hardness answers test the hard set first, and that order must stay the same in
 * both so that they agree on a level.
 */
#include "features/challenges/hard_levels/HardLevelsBaseSO.h"

#include <utility>

#include "foundation/data/CoreDataModel.h"

namespace ombrix::features::challenges {

const platform::JsonFields<HardLevelSO>& HardLevelSO::jsonFields() {
    static const auto table = platform::JsonFields<HardLevelSO>().field("_levelIndex", &HardLevelSO::_levelIndex);
    return table;
}

void HardLevelsBaseSO::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _coreDataModel = std::move(coreDataModel);
    _hardLevelSet = {hardLevels.LevelIndex().begin(), hardLevels.LevelIndex().end()};
    _superHardLevelSet = {superHardLevels.LevelIndex().begin(), superHardLevels.LevelIndex().end()};
}

int32_t HardLevelsBaseSO::CurrentLevel() const { return _coreDataModel ? _coreDataModel->currentLevel() : 0; }

// With hard levels 5 and 10 and super-hard levels 10 and 20, current level 10 gives 1, level 20
// gives 2 and level 7 gives 3.
int32_t HardLevelsBaseSO::GetLevelState() const {
    if (IsCurrentLevelHard()) return HardState;
    if (IsCurrentLevelSuperHard()) return SuperHardState;
    return NormalState;
}

systems::levels::LevelHardness HardLevelsBaseSO::HardnessOf(int level) const {
    if (IsLevelHard(level)) return systems::levels::LevelHardness::Hard;
    if (IsLevelSuperHard(level)) return systems::levels::LevelHardness::SuperHard;
    return systems::levels::LevelHardness::Normal;
}

const platform::JsonFields<HardLevelsBaseSO>& HardLevelsBaseSO::jsonFields() {
    static const auto table = platform::JsonFields<HardLevelsBaseSO>()
                                  .field("hardLevels", &HardLevelsBaseSO::hardLevels)
                                  .field("superHardLevels", &HardLevelsBaseSO::superHardLevels);
    return table;
}

}  // namespace ombrix::features::challenges
