#pragma once
// Level records arrive in downloaded bundles, so a record is checked before a board is built
// from it: what cannot stand on a board is dropped with a line for each, and a record that
// cannot be played at all is refused with the reason.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match3/model/GameplayPrefabsContainer.h"
#include "match3/model/ScriptableLevel.h"
#include "platform/content/ContentStore.h"

namespace ombrix::gameplay::match3 {

struct LevelValidation {
    std::vector<std::string> dropped;  // what was taken out of the record
    std::vector<std::string> errors;   // why the record cannot be played
    bool playable() const { return errors.empty(); }
};

// Drops fields whose size lies outside 1..12, slots outside their board and later slots with a
// coordinate already taken; refuses a record with no field, without a readable "Movements"
// move limit, or whose boards name a gameplay or physics record the container does not hold.
// Each drop and each refusal is logged.
LevelValidation ValidateLevel(ScriptableLevel& level, const GameplayPrefabsContainer& container);

struct LevelLoadResult {
    std::optional<ScriptableLevel> level;  // none when refused
    LevelValidation validation;
    std::string error;  // loading or refusal reason
};

// Loads "Level_<n>" from the store and validates it.
LevelLoadResult LoadLevel(const platform::ContentStore& store, const GameplayPrefabsContainer& container,
                          int32_t levelNumber);
// Validates a level record given as JSON text (the checker's road).
LevelLoadResult LoadLevelFromJson(const platform::Json& json, const std::string& name,
                                  const GameplayPrefabsContainer& container);

}  // namespace ombrix::gameplay::match3
