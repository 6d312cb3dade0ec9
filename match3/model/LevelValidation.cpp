/*
 * Checks a level record before a board is built from it, taking it from store to JSON to
 * ScriptableLevel to validation. Validation edits the level in place: unusable fields and slots
 * are removed and noted, while faults that prevent play are collected as errors. All checks run
 * before the lines are logged, so one pass reports everything it found. A load hands out a level
 * only when no error was collected.
 */
#include "match3/model/LevelValidation.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

// Both ends are included: with limits 1 and 12, sizes 1 and 12 pass while 0 and 13 fail.
bool SizeInRange(int32_t value) { return value >= FieldData::MinSize && value <= FieldData::MaxSize; }

std::string CoordinateText(const int2& c) { return fmt::format("({0}, {1})", c._x, c._y); }

void ValidateSlots(FieldData& field, size_t fieldIndex, LevelValidation& result) {
    // A field without slot data stays without it and is not given an empty list.
    if (!field.slotsData) {
        return;
    }
    std::set<std::pair<int32_t, int32_t>> taken;
    std::vector<SlotInfoData> kept;
    for (auto& slot : *field.slotsData) {
        const auto& c = slot.coordinates;
        // Coordinates count from zero, so on a 9x9 board (8, 8) is the last one kept and (9, 0) is
        // dropped.
        if (c._x < 0 || c._y < 0 || c._x >= field.Width() || c._y >= field.Height()) {
            result.dropped.push_back(fmt::format("field {0}: slot {1} lies outside the {2}x{3} board", fieldIndex,
                                                 CoordinateText(c), field.Width(), field.Height()));
            continue;
        }
        // insert reports false for a pair already in the set, so the first slot at a coordinate
        // wins. Slots outside the board never get this far and take no coordinate.
        if (!taken.insert({c._x, c._y}).second) {
            result.dropped.push_back(
                fmt::format("field {0}: slot {1} is given twice; the later one is dropped", fieldIndex, CoordinateText(c)));
            continue;
        }
        kept.push_back(std::move(slot));
    }
    field.slotsData = std::move(kept);
}

// The record must be there and of the kind the board builds from it; a wrong kind would leave
// the board with defaults it was never designed for.
template <class T>
void RequireRecord(const GameplayPrefabsContainer& container, const std::string& id, const char* what,
                   size_t fieldIndex, LevelValidation& result) {
    if (id.empty()) {
        result.errors.push_back(fmt::format("field {0}: no {1} record is named", fieldIndex, what));
        return;
    }
    std::shared_ptr<T> record;
    if (!container.TryGetData(id, record)) {
        result.errors.push_back(fmt::format("field {0}: {1} record '{2}' is missing", fieldIndex, what, id));
    }
}

}  // namespace

LevelValidation ValidateLevel(ScriptableLevel& level, const GameplayPrefabsContainer& container) {
    LevelValidation result;
    std::vector<FieldData> fields;
    for (size_t i = 0; i < level.FieldsData.size(); ++i) {
        auto& field = level.FieldsData[i];
        // Size is checked first because the slot check relies on it. A field dropped here skips
        // the record checks too, so its missing records cannot refuse the whole level.
        if (!SizeInRange(field.Width()) || !SizeInRange(field.Height())) {
            result.dropped.push_back(fmt::format("field {0}: size {1}x{2} lies outside {3}..{4}", i, field.Width(),
                                                 field.Height(), FieldData::MinSize, FieldData::MaxSize));
            continue;
        }
        ValidateSlots(field, i, result);
        RequireRecord<dataholders::LevelGameplayData>(container, field.gameplay, "gameplay", i, result);
        RequireRecord<dataholders::ChipPhysicData>(container, field.physics, "physics", i, result);
        // Moved only after the checks are done with it. Messages use the index in the original
        // record: if field 0 is dropped, field 1 is still reported as 1 though it ends up first.
        fields.push_back(std::move(field));
    }
    level.FieldsData = std::move(fields);
    // Tested after the drops, so a level whose only field is 13 wide gets both a dropped line and
    // this error.
    if (level.FieldsData.empty()) {
        result.errors.push_back("the level has no playable field");
    }
    if (!level.GetMoves()) {
        result.errors.push_back("the level has no \"Movements\" extension with a move count");
    }
    for (const auto& line : result.dropped) {
        platform::Log::warning(fmt::format("Level {0}: dropped {1}", level.ToString(), line));
    }
    for (const auto& line : result.errors) {
        platform::Log::error(fmt::format("Level {0}: refused: {1}", level.ToString(), line));
    }
    return result;
}

LevelLoadResult LoadLevelFromJson(const platform::Json& json, const std::string& name,
                                  const GameplayPrefabsContainer& container) {
    LevelLoadResult result;
    ScriptableLevel level;
    if (!platform::readJsonValue(json, level)) {
        result.error = name + " is not a level record";
        platform::Log::error(result.error);
        return result;
    }
    level.name = name;
    result.validation = ValidateLevel(level, container);
    // A refused level is not handed out, even though validation has already trimmed it. The error
    // text carries just the first reason; the full list stays in validation.
    if (!result.validation.playable()) {
        result.error = name + ": " + result.validation.errors.front();
        return result;
    }
    result.level = std::move(level);
    return result;
}

LevelLoadResult LoadLevel(const platform::ContentStore& store, const GameplayPrefabsContainer& container,
                          int32_t levelNumber) {
    const std::string key = ScriptableLevel::GetAssetKeyFor(levelNumber);
    const auto loaded = store.loadJson(key);
    // On this path validation stays empty, so its playable() is true though nothing was loaded;
    // success has to be read from the level being set.
    if (!loaded.ok()) {
        LevelLoadResult result;
        result.error = fmt::format(fmt::runtime("Failed to load {0}. {1}"), key, loaded.error);
        platform::Log::error(result.error);
        return result;
    }
    // The asset key also serves as the level's name and as the prefix of its error texts.
    return LoadLevelFromJson(loaded.json, key, container);
}

}  // namespace ombrix::gameplay::match3
