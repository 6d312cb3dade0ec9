#pragma once
// The strategy of the switched-off system: the record plays as the designer made it.
#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "match3/model/level/ScriptableLevel.h"

namespace ombrix::gameplay::integration {

class NoDifficulty final : public ILevelDifficultyStrategy<match3::ScriptableLevel> {
public:
    match3::ScriptableLevel ApplyDifficulty(const match3::ScriptableLevel& data) override { return data; }
};

}  // namespace ombrix::gameplay::integration
