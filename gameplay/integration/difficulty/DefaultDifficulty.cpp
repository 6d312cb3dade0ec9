#include "gameplay/integration/difficulty/DefaultDifficulty.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "match3/model/dataholders/VariableDataRecords.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace ombrix::gameplay::integration {

namespace {

constexpr const char* DefaultDifficultyName = "DefaultDifficulty";

// The count variable of the level's move limit, or none.
match3::ContentInfoVariableData* MoveCountVariableOf(match3::ScriptableLevel& level) {
    for (auto& extension : level.ExtensionsData) {
        if (extension.referenceID != "Movements") continue;
        for (auto& variable : extension.variablesData)
            if (variable.variableTypeID == match3::dataholders::CountVariableData::VariableTypeID) return &variable;
        return nullptr;
    }
    return nullptr;
}

}  // namespace

DefaultDifficulty::DefaultDifficulty(std::shared_ptr<LevelDifficultyDataModel> levelDifficultyDataModel,
                                     std::shared_ptr<LevelDifficultyConfig> defaultDifficultyData,
                                     std::shared_ptr<Match3LevelDifficultyInitializer> initializer)
    : _levelDifficultyDataModel(std::move(levelDifficultyDataModel)),
      _defaultDifficultyData(std::move(defaultDifficultyData)),
      _initializer(std::move(initializer)) {
    if (!_levelDifficultyDataModel || !_defaultDifficultyData || !_initializer)
        throw std::invalid_argument("DefaultDifficulty needs its model, its colour tables and its record");
}

match3::ScriptableLevel DefaultDifficulty::ApplyDifficulty(const match3::ScriptableLevel& data) {
    match3::ScriptableLevel copy = data.Copy();
    _currentLevel = copy.LevelNumber;
    const auto& record = _initializer->CurrentData();
    if (!record) {
        platform::Log::error(
            fmt::format("{0}: No difficulty record; level {1} loads unchanged.", DefaultDifficultyName, _currentLevel));
        _difficultyThresholds.clear();
        return copy;
    }
    auto* variable = MoveCountVariableOf(copy);
    match3::dataholders::CountVariableData counts;
    if (variable == nullptr || !platform::fromJsonText(variable->additionalData, counts)) {
        platform::Log::error(fmt::format("{0}: Level {1} has no readable move count; its moves stay.",
                                         DefaultDifficultyName, _currentLevel));
    } else {
        const int32_t before = counts.count;
        // Computed wide: a remote decrement far below zero must not wrap the count.
        const int64_t wanted = static_cast<int64_t>(before) - record->DecrementMove;
        counts.count = wanted <= 0 ? 1 : static_cast<int32_t>(wanted > INT32_MAX ? INT32_MAX : wanted);
        if (counts.count == 1)
            platform::Log::exception("DefaultDifficulty: MOVE COUNT FOR LEVEL IS 1. THAT IS DEFINITELY A PROBLEM!!!!");
        variable->additionalData = platform::toJsonText(counts);
        platform::Log::info(fmt::format("{0}: Decremented move count by '{1}. Before '{2}', after '{3}'. (Level {4})",
                                        DefaultDifficultyName, record->DecrementMove, before, counts.count,
                                        _currentLevel));
    }
    RebuildThresholds(*record);
    return copy;
}

void DefaultDifficulty::RebuildThresholds(const Match3LevelDifficultyConfig& record) {
    _difficultyThresholds.clear();
    for (const auto& threshold : record.Thresholds) {
        if (_difficultyThresholds.emplace(threshold.RemainingMove, threshold).second) continue;
        platform::Log::error(fmt::format("{0}: A second threshold at {1} moves left is ignored; the first is kept.",
                                         DefaultDifficultyName, threshold.RemainingMove));
    }
}

}  // namespace ombrix::gameplay::integration
