#pragma once
// Level records arrive in downloaded bundles, so a record is checked before a board is built
// from it: what cannot stand on a board is dropped with a line for each, and a record that
// cannot be played at all is refused with the reason.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/level/ScriptableLevel.h"
#include "platform/content/ContentStore.h"

namespace ombrix::gameplay::match3 {

struct LevelValidation {
    std::vector<std::string> dropped;  // what was taken out of the record
    std::vector<std::string> errors;   // why the record cannot be played
    bool playable() const { return errors.empty(); }
};

// Loads every board that holds a cell, whatever its size, and drops only fields with a side
// below 1, slots outside their board and later slots with a coordinate already taken. Refuses
// a record with no field, without a readable "Movements" move limit, whose boards name a
// gameplay or physics record the container does not hold, or whose placed contents cannot be
// played as written: a variable payload with a member of the wrong kind, a colour kind or
// colour id the level does not have, a slot's blocking type, gravity direction or conveyor
// side outside its enumeration, a generator case weighted below 0, a goal that asks for
// nothing. Each drop and each refusal is one log line naming the record and the member.
LevelValidation ValidateLevel(ScriptableLevel& level, const GameplayPrefabsContainer& container);

struct LevelLoadResult {
    std::optional<ScriptableLevel> level;  // none when refused
    LevelValidation validation;
    std::string error;  // loading or refusal reason
};

// Loads "Level_<n>" from the store and validates it.
LevelLoadResult LoadLevel(const platform::ContentStore& store, const GameplayPrefabsContainer& container,
                          int32_t levelNumber);
// Validates a parsed level record (the checker's road); a member of the wrong kind anywhere in
// the record refuses it.
LevelLoadResult LoadLevelFromJson(const platform::Json& json, const std::string& name,
                                  const GameplayPrefabsContainer& container);
// The same from the text of a level file, bounded as every JSON text is; no file is needed.
LevelLoadResult LoadLevelFromJsonText(std::string_view text, const std::string& name,
                                      const GameplayPrefabsContainer& container);

}  // namespace ombrix::gameplay::match3
