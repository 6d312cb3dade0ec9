#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"

#include <algorithm>

namespace ombrix::gameplay::integration {

LevelDifficultyDataModel::LevelDifficultyDataModel(const LevelDifficultyDataModel& other)
    : IHasOnChangedEvent<LevelDifficultyDataModel>(),
      IHasSetter<LevelDifficultyDataModel>(),
      _difficultyLevel(other._difficultyLevel) {}

void LevelDifficultyDataModel::Store(int32_t value) {
    const LevelDifficultyDataModel old(*this);
    _difficultyLevel = value;
    onChanged_.raise(*this, old);
}

void LevelDifficultyDataModel::SetDifficultyLevel(int32_t value) {
    // std::clamp needs min <= max; bounds set the wrong way round keep the minimum.
    Store(std::max(MinDifficultyLevel, std::min(value, MaxDifficultyLevel)));
}

void LevelDifficultyDataModel::Set(const LevelDifficultyDataModel& other) { Store(other._difficultyLevel); }

const platform::JsonFields<LevelDifficultyDataModel>& LevelDifficultyDataModel::jsonFields() {
    static const auto table = platform::JsonFields<LevelDifficultyDataModel>().field(
        "_difficultyLevel", &LevelDifficultyDataModel::_difficultyLevel);
    return table;
}

std::shared_ptr<LevelDifficultyDataModel> LevelDifficultyDataHandler::CreateDefaultData() {
    // Set before the save is subscribed: a new player's file appears at the first change.
    auto model = std::make_shared<LevelDifficultyDataModel>();
    model->SetDifficultyLevel(LevelDifficultyDataModel::InitialDifficultyLevel);
    return model;
}

}  // namespace ombrix::gameplay::integration
