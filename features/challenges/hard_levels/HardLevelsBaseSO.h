#pragma once
// The hard and super-hard marks of levels: two designer lists of level numbers, copied into sets
// once when the container constructs the asset. A level in both lists counts as hard. One object
// answers the level flow (by state and by level) and level entry (by hardness), so both read the
// same lists.
//
// State of the current level: 1 hard, 2 super-hard, 3 normal.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "gameplay/loop/ports/HardLevelsPort.h"
#include "level_entry/ports/IHardLevels.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {
class CoreDataModel;
}

namespace ombrix::features::challenges {

// One designer list of level numbers.
struct HardLevelSO {
    std::vector<int32_t> _levelIndex;

    const std::vector<int32_t>& LevelIndex() const { return _levelIndex; }
    static const platform::JsonFields<HardLevelSO>& jsonFields();
};

class HardLevelsBaseSO final : public gameplay::loop::HardLevelsBaseSO, public systems::levels::IHardLevels {
public:
    // The shipped asset of the two lists.
    static constexpr const char* AssetKey = "HardLevels";

    HardLevelSO hardLevels;
    HardLevelSO superHardLevels;

    // Builds the sets from the lists as they are now; later edits of the lists are not seen.
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel);

    bool IsLevelHard(int32_t level) const override { return _hardLevelSet.count(level) != 0; }
    bool IsLevelSuperHard(int32_t level) const override { return _superHardLevelSet.count(level) != 0; }
    bool IsCurrentLevelHard() const { return IsLevelHard(CurrentLevel()); }
    bool IsCurrentLevelSuperHard() const { return IsLevelSuperHard(CurrentLevel()); }
    int32_t GetLevelState() const override;
    systems::levels::LevelHardness HardnessOf(int level) const override;

    static const platform::JsonFields<HardLevelsBaseSO>& jsonFields();

private:
    int32_t CurrentLevel() const;

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::unordered_set<int32_t> _hardLevelSet;
    std::unordered_set<int32_t> _superHardLevelSet;
};

}  // namespace ombrix::features::challenges
