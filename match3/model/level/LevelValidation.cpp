/*
 * Checks a level record against the gameplay container before a board is built from it, sorting
 * findings into dropped parts and refusing errors. Text, parsed JSON and store loads all lead into
 * one load path, which reads the record and then runs the same checks as ValidateLevel runs on a
 * level already in memory. The level's colours are worked out first, because the content checks
 * compare against them. Fields are then pruned, their slots trimmed and their contents walked.
 * Errors are collected as lines instead of stopping at the first, and a load hands over the level
 * only when there are none.
 */
#include "match3/model/level/LevelValidation.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/dataholders/VariableDataRecords.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using namespace dataholders;

// A chip's colour kind travels as the integer of ItemColor: None -1 up to Universal 2.
constexpr int32_t LowestColorType = static_cast<int32_t>(ItemColor::None);
constexpr int32_t HighestColorType = static_cast<int32_t>(ItemColor::Universal);
// Gravity reads a slot's direction as a mask of the four straight sides; a diagonal bit would
// be passed over without a word, so only these bits may be set.
constexpr int32_t StraightSidesMask = static_cast<int32_t>(Side::Right | Side::Left | Side::Top | Side::Bottom);
// Taken from the last side of the enumeration, so the range check accepts 0 up to this value.
constexpr int32_t HighestConveyorSide = static_cast<int32_t>(ConveyorSide::Bottom);

std::string CoordinateText(const int2& c) { return fmt::format("({0}, {1})", c._x, c._y); }

// What the level's own records say about its colours, for the chips placed on its boards.
struct LevelColours {
    // The colour ids a chip of a known colour may carry; none when the level names no colour set.
    std::optional<std::vector<int32_t>> playable;
};

// Walks contents, their variables and their payloads, adding a line to the shared result for each
// fault. It keeps only references to the container and the result, so both must outlive it.
// CheckColours has to run before CheckContents: until then no colour set is known and the ids of
// Known chips go unchecked.
class RecordChecker {
public:
    RecordChecker(const GameplayPrefabsContainer& container, LevelValidation& result)
        : container_(container), result_(result) {}

    void CheckColours(const ScriptableLevel& level);
    void CheckContents(const std::vector<ContentInfoData>& contents, const std::string& where);
    void CheckSlotBlocking(const SlotInfoData& slot, const std::string& where);

private:
    using Refuse = std::function<void(const std::string&)>;

    void CheckContent(const ContentInfoData& content, const std::string& where);
    void CheckVariable(const ContentInfoVariableData& variable, const std::string& where);
    // Reads the payload strictly into its data record and checks the values a board needs.
    template <class Data>
    void CheckPayload(const ContentInfoVariableData& variable, const std::string& where);

    // The overloads share one signature so that CheckPayload can call them for any record type.
    // The last argument is the text of the place; only the generator overload uses it, to name the
    // contents nested in its cases.
    void CheckValues(const CollectionSizeVariableData& record, const Refuse& refuse, const std::string&);
    void CheckValues(const ColoredVariableData& record, const Refuse& refuse, const std::string&);
    void CheckValues(const ColoredVariableForCollectorData& record, const Refuse& refuse, const std::string&);
    void CheckValues(const EachSlotGravitationVariableData& record, const Refuse& refuse, const std::string&);
    void CheckValues(const ExtendedChipGeneratorCasesVariableData& record, const Refuse& refuse,
                     const std::string& where);
    void CheckValues(const Groupblock_ConveyorVariableData& record, const Refuse& refuse, const std::string&);
    // Catch-all for records with no value rules beyond a strict read. Overload resolution prefers
    // the exact non-template versions above, so a record gets value checks as soon as it has its
    // own overload.
    template <class Data>
    void CheckValues(const Data&, const Refuse&, const std::string&) {}

    void CheckColor(const ItemColorInfoData& color, const Refuse& refuse) const;

    // Inside the CheckValues overloads and CheckColor, the parameter of the same name hides this
    // method; calls there pass only the reason, because the place is already bound.
    void refuse(const std::string& where, const std::string& why) { result_.errors.push_back(where + ": " + why); }

    const GameplayPrefabsContainer& container_;
    LevelValidation& result_;
    // No list and an empty list differ: without a list any id passes, while an empty list refuses
    // each Known chip.
    LevelColours colours_;
};

void RecordChecker::CheckColours(const ScriptableLevel& level) {
    // Returning here leaves the playable list unset, which CheckColor takes as no limit on colour
    // ids.
    if (!level.PresetColorSettingsData) {
        return;
    }
    const auto& settings = *level.PresetColorSettingsData;
    std::vector<int32_t> playable = settings.colorIDs;
    // The scriptables are searched one by one for the palette's name.
    const auto entry = std::find_if(container_.scriptables.begin(), container_.scriptables.end(),
                                    [&](const auto& pair) { return pair.first == settings.colorPaletteData; });
    // A name that is not found and a record of another type both give null here. The ids are then
    // neither range-checked nor cut, and the full list stays playable.
    const auto palette = entry == container_.scriptables.end()
                             ? nullptr
                             : std::dynamic_pointer_cast<ItemColorPaletteData>(entry->second);
    if (palette) {
        const auto colours = static_cast<int32_t>(palette->Colors.size());
        for (const int32_t id : settings.colorIDs) {
            // Ids index the palette from 0: with 5 colours, 0 to 4 pass and 5 is refused.
            if (id < 0 || id >= colours) {
                refuse("PresetColorSettingsData.colorIDs",
                       fmt::format("colour id {0} lies outside the palette '{1}' of {2} colours", id,
                                   settings.colorPaletteData, colours));
            }
        }
        // The board plays only as many of the ids as its palette can show.
        playable.resize(std::min(playable.size(), palette->Colors.size()));
    }
    colours_.playable = std::move(playable);
}

void RecordChecker::CheckSlotBlocking(const SlotInfoData& slot, const std::string& where) {
    // An enum object can hold a number that none of its names has, so the value is compared with
    // the two accepted names.
    if (slot.blockingType != BlockingType::Obstacle && slot.blockingType != BlockingType::Hole) {
        refuse(where, fmt::format("blockingType {0} is neither Obstacle (0) nor Hole (1)",
                                  static_cast<int32_t>(slot.blockingType)));
    }
}

void RecordChecker::CheckContents(const std::vector<ContentInfoData>& contents, const std::string& where) {
    for (size_t i = 0; i < contents.size(); ++i) {
        // The place text grows at each level down. A slot's second content reads like "field 0
        // slot (2, 3) content 1 'id'", and CheckContent appends the variable's type.
        CheckContent(contents[i], fmt::format("{0} content {1} '{2}'", where, i, contents[i].referenceID));
    }
}

void RecordChecker::CheckContent(const ContentInfoData& content, const std::string& where) {
    for (const auto& variable : content.variablesData) {
        CheckVariable(variable, where + " " + variable.variableTypeID);
    }
}

// A kind no entry answers to is reported when the board is built; its payload is not read.
void RecordChecker::CheckVariable(const ContentInfoVariableData& variable, const std::string& where) {
    using Check = void (RecordChecker::*)(const ContentInfoVariableData&, const std::string&);
    // Built once, on the first call. Each entry pairs a type id with the CheckPayload instance for
    // its record, so a new kind of variable data needs an entry here before its payload is checked
    // at all.
    static const std::vector<std::pair<std::string_view, Check>> checks{
        {CollectionSizeVariableData::VariableTypeID, &RecordChecker::CheckPayload<CollectionSizeVariableData>},
        {ColoredVariableData::VariableTypeID, &RecordChecker::CheckPayload<ColoredVariableData>},
        {ContentIDVariableData::VariableTypeID, &RecordChecker::CheckPayload<ContentIDVariableData>},
        {CoordinateVariableData::VariableTypeID, &RecordChecker::CheckPayload<CoordinateVariableData>},
        {CountVariableData::VariableTypeID, &RecordChecker::CheckPayload<CountVariableData>},
        {EachSlotGravitationVariableData::VariableTypeID,
         &RecordChecker::CheckPayload<EachSlotGravitationVariableData>},
        {ExtendedChipGeneratorCasesVariableData::VariableTypeID,
         &RecordChecker::CheckPayload<ExtendedChipGeneratorCasesVariableData>},
        {LayeredVariableData::VariableTypeID, &RecordChecker::CheckPayload<LayeredVariableData>},
        {SourceVariableData::VariableTypeID, &RecordChecker::CheckPayload<SourceVariableData>},
        {SourceChildVariableData::VariableTypeID, &RecordChecker::CheckPayload<SourceChildVariableData>},
        {CoverVariableData::VariableTypeID, &RecordChecker::CheckPayload<CoverVariableData>},
        {Cover_CollectorVariableData::VariableTypeID, &RecordChecker::CheckPayload<Cover_CollectorVariableData>},
        {GroupIDVariableData::VariableTypeID, &RecordChecker::CheckPayload<GroupIDVariableData>},
        {OpenCloseVariableData::VariableTypeID, &RecordChecker::CheckPayload<OpenCloseVariableData>},
        {ColoredVariableForCollectorData::VariableTypeID,
         &RecordChecker::CheckPayload<ColoredVariableForCollectorData>},
        {CollectorVariableData::VariableTypeID, &RecordChecker::CheckPayload<CollectorVariableData>},
        {Groupblock_ConveyorVariableData::VariableTypeID,
         &RecordChecker::CheckPayload<Groupblock_ConveyorVariableData>},
        {Groupblock_DividedVariableData::VariableTypeID, &RecordChecker::CheckPayload<Groupblock_DividedVariableData>},
        {CustomBigSimpleBlockVariableData::VariableTypeID,
         &RecordChecker::CheckPayload<CustomBigSimpleBlockVariableData>},
    };
    const auto found = std::find_if(checks.begin(), checks.end(),
                                    [&](const auto& check) { return check.first == variable.variableTypeID; });
    if (found != checks.end()) {
        (this->*found->second)(variable, where);
    }
}

template <class Data>
void RecordChecker::CheckPayload(const ContentInfoVariableData& variable, const std::string& where) {
    // The record starts from its defaults, and the read fills in what the payload gives.
    Data record;
    platform::JsonReadIssues issues;
    const bool read = platform::fromJsonText(variable.additionalData, record, &issues);
    // Each issue becomes an error even when the read as a whole succeeds, so a partly readable
    // payload still refuses the level.
    for (const auto& line : issues.lines()) {
        refuse(where, line);
    }
    // After a failed read the record may still hold defaults, and checking those would report
    // values the level never gave.
    if (!read) {
        return;
    }
    // The lambda ties the place to each reason, so the value checks need not know where their
    // record sits. It captures by reference, which holds because it is used only during this call.
    CheckValues(
        record, [&](const std::string& why) { refuse(where, why); }, where);
}

// With all set, the count is not looked at: a count of 0 passes then and is refused otherwise.
void RecordChecker::CheckValues(const CollectionSizeVariableData& record, const Refuse& refuse, const std::string&) {
    // A goal that asks for nothing is complete before the first move, and a complete board
    // takes no turn: it would never end.
    if (!record.all && record.count < 1) {
        refuse(fmt::format("count {0} asks for nothing, so the goal is complete before the first move", record.count));
    }
}

void RecordChecker::CheckColor(const ItemColorInfoData& color, const Refuse& refuse) const {
    if (color.colorType < LowestColorType || color.colorType > HighestColorType) {
        refuse(fmt::format("colorType {0} is no colour kind (None -1, KnownRandom 0, Known 1, Universal 2)",
                           color.colorType));
        // Stops after one line, since the id means nothing for a kind that does not exist.
        return;
    }
    // Only a Known chip is held to the level's list; the ids of the other kinds are not compared.
    if (color.colorType != static_cast<int32_t>(ItemColor::Known) || !colours_.playable) {
        return;
    }
    const auto& playable = *colours_.playable;
    // The list searched is the one already cut to the palette's size, so an id beyond that cut is
    // refused even though the level lists it.
    if (std::find(playable.begin(), playable.end(), color.colorID) == playable.end()) {
        refuse(fmt::format("colorID {0} is not one of the level's colours [{1}]", color.colorID,
                           fmt::join(playable, ", ")));
    }
}

void RecordChecker::CheckValues(const ColoredVariableData& record, const Refuse& refuse, const std::string&) {
    CheckColor(record.itemColorInfoData, refuse);
}

void RecordChecker::CheckValues(const ColoredVariableForCollectorData& record, const Refuse& refuse,
                                const std::string&) {
    CheckColor(record.itemColorInfoData, refuse);
}

void RecordChecker::CheckValues(const EachSlotGravitationVariableData& record, const Refuse& refuse,
                                const std::string&) {
    for (size_t i = 0; i < record.directions.size(); ++i) {
        const auto direction = static_cast<int32_t>(record.directions[i]);
        // The mask is 1 + 2 + 4 + 8 = 15. Direction 5 (Right and Top) leaves no bits and passes,
        // as does 0; direction 17 leaves 16 and is refused.
        if ((direction & ~StraightSidesMask) != 0) {
            refuse(fmt::format("directions[{0}] {1} is not made of Right (1), Left (2), Top (4) and Bottom (8)", i,
                               direction));
        }
    }
}

// Closes a loop: a case's content goes back through CheckContent, CheckVariable and CheckPayload,
// so a generator inside a generator's case is checked too. The place text gains one case at each
// step, which keeps nested errors traceable.
void RecordChecker::CheckValues(const ExtendedChipGeneratorCasesVariableData& record, const Refuse& refuse,
                                const std::string& where) {
    for (size_t i = 0; i < record.value.size(); ++i) {
        const auto& generatorCase = record.value[i];
        // The generator draws a case by walking the summed weights; a negative one makes that
        // walk pick a case nobody weighted, or none at all.
        if (generatorCase.weight < 0) {
            refuse(fmt::format("value[{0}].weight {1} is below 0", i, generatorCase.weight));
        }
        // A case may carry no content; then only its weight is checked.
        if (generatorCase.info) {
            CheckContent(*generatorCase.info,
                         fmt::format("{0} case {1} '{2}'", where, i, generatorCase.info->referenceID));
        }
    }
}

void RecordChecker::CheckValues(const Groupblock_ConveyorVariableData& record, const Refuse& refuse,
                                const std::string&) {
    const auto side = static_cast<int32_t>(record.conveyorSide);
    // The test is made on the integer, so a number that names no side is caught before a board
    // uses it.
    if (side < 0 || side > HighestConveyorSide) {
        refuse(fmt::format("conveyorSide {0} is no side of a conveyor (Left 0 to Bottom 3)", side));
    }
}

// A side below 1 holds no cell; every larger board is loaded as the designer made it.
bool HoldsCells(const FieldData& field) { return field.Width() >= 1 && field.Height() >= 1; }

// Rebuilds the slot list in its original order, leaving out slots that cannot stand on the board.
// The field's size must already be known to hold a cell. Drops go to the dropped lines, so they
// alone do not refuse the level.
void ValidateSlots(FieldData& field, size_t fieldIndex, LevelValidation& result) {
    if (!field.slotsData) {
        return;
    }
    std::set<std::pair<int32_t, int32_t>> taken;
    std::vector<SlotInfoData> kept;
    for (auto& slot : *field.slotsData) {
        const auto& c = slot.coordinates;
        // Coordinates count from 0: on a 6x6 board 0 to 5 fit on either axis and (6, 0) is
        // dropped. Testing this before the duplicate check keeps outside slots out of the taken
        // set.
        if (c._x < 0 || c._y < 0 || c._x >= field.Width() || c._y >= field.Height()) {
            result.dropped.push_back(fmt::format("field {0}: slot {1} lies outside the {2}x{3} board", fieldIndex,
                                                 CoordinateText(c), field.Width(), field.Height()));
            continue;
        }
        // The insert reports false when the pair is already there, so the first slot at a
        // coordinate wins.
        if (!taken.insert({c._x, c._y}).second) {
            result.dropped.push_back(fmt::format("field {0}: slot {1} is given twice; the later one is dropped",
                                                 fieldIndex, CoordinateText(c)));
            continue;
        }
        // The slot is moved from here and c refers into it, so neither may be read after this
        // line.
        kept.push_back(std::move(slot));
    }
    field.slotsData = std::move(kept);
}

// The record must be there and of the kind the board builds from it; a wrong kind would leave
// the board with defaults it was never designed for.
template <class T>
void RequireRecord(const GameplayPrefabsContainer& container, const std::string& id, const char* what,
                   size_t fieldIndex, LevelValidation& result) {
    // An unnamed record gets its own message, since a lookup with an empty id would only report a
    // missing one with no name.
    if (id.empty()) {
        result.errors.push_back(fmt::format("field {0}: no {1} record is named", fieldIndex, what));
        return;
    }
    std::shared_ptr<T> record;
    // Only the outcome of the lookup counts; the record found is let go at the end of this call.
    if (!container.TryGetData(id, record)) {
        result.errors.push_back(fmt::format("field {0}: {1} record '{2}' is missing", fieldIndex, what, id));
    }
}

// Runs after ValidateSlots, so contents of dropped slots add no errors.
void CheckFieldContents(const FieldData& field, size_t fieldIndex, RecordChecker& checker) {
    if (field.extensionsData) {
        checker.CheckContents(*field.extensionsData, fmt::format("field {0} extensions", fieldIndex));
    }
    if (!field.slotsData) {
        return;
    }
    for (const auto& slot : *field.slotsData) {
        const std::string where = fmt::format("field {0} slot {1}", fieldIndex, CoordinateText(slot.coordinates));
        checker.CheckSlotBlocking(slot, where);
        checker.CheckContents(slot.contentsInfoData, where);
    }
}

// Appends to the result without clearing it, so errors found earlier by a loader stay in front. It
// also edits the level in place: dropped fields and slots are gone whether or not the level is
// refused in the end.
void Validate(ScriptableLevel& level, const GameplayPrefabsContainer& container, LevelValidation& result) {
    RecordChecker checker(container, result);
    checker.CheckColours(level);
    std::vector<FieldData> fields;
    for (size_t i = 0; i < level.FieldsData.size(); ++i) {
        auto& field = level.FieldsData[i];
        // A dropped field skips the remaining checks, so its missing records or bad contents
        // cannot refuse the level.
        if (!HoldsCells(field)) {
            result.dropped.push_back(
                fmt::format("field {0}: size {1}x{2} holds no cell", i, field.Width(), field.Height()));
            continue;
        }
        ValidateSlots(field, i, result);
        RequireRecord<dataholders::LevelGameplayData>(container, field.gameplay, "gameplay", i, result);
        RequireRecord<dataholders::ChipPhysicData>(container, field.physics, "physics", i, result);
        CheckFieldContents(field, i, checker);
        // Moved only after the checks above have read it. The messages use the index from the
        // record, so when field 0 is dropped the next one is still called field 1.
        fields.push_back(std::move(field));
    }
    level.FieldsData = std::move(fields);
    // Tested after pruning, so a level whose fields were all dropped is refused like one that had
    // none.
    if (level.FieldsData.empty()) {
        result.errors.push_back("the level has no playable field");
    }
    if (!level.GetMoves()) {
        result.errors.push_back("the level has no \"Movements\" extension with a move count");
    }
    checker.CheckContents(level.ExtensionsData, "level extensions");
}

// The level supplies the name for each line, so a loader must set it before calling this.
void LogValidation(const ScriptableLevel& level, const LevelValidation& result) {
    for (const auto& line : result.dropped) {
        platform::Log::warning(fmt::format("Level {0}: dropped {1}", level.ToString(), line));
    }
    for (const auto& line : result.errors) {
        platform::Log::error(fmt::format("Level {0}: refused: {1}", level.ToString(), line));
    }
}

}  // namespace

// For a level already in memory, which is changed by the drops; the caller has to ask playable()
// before using it.
LevelValidation ValidateLevel(ScriptableLevel& level, const GameplayPrefabsContainer& container) {
    LevelValidation result;
    Validate(level, container, result);
    LogValidation(level, result);
    return result;
}

LevelLoadResult LoadLevelFromJson(const platform::Json& json, const std::string& name,
                                  const GameplayPrefabsContainer& container) {
    LevelLoadResult result;
    ScriptableLevel level;
    platform::JsonReadIssues issues;
    // An unreadable record ends here with only the error text set. The validation lists stay
    // empty, so playable() alone does not tell that a load succeeded.
    if (!platform::readJsonValue(json, level, &issues)) {
        result.error = name + " is not a level record";
        platform::Log::error(result.error);
        return result;
    }
    level.name = name;
    // A member of the wrong kind would silently keep its default (a 6x6 board, 15 moves), so
    // the record is refused instead of played as something the designer never made.
    result.validation.errors = issues.lines();
    // Read issues are already in the list, so the first of them, if there is one, becomes the
    // headline error below.
    Validate(level, container, result.validation);
    LogValidation(level, result.validation);
    // A refused load returns without the level but keeps the whole validation, with the error text
    // quoting only its first line.
    if (!result.validation.playable()) {
        result.error = name + ": " + result.validation.errors.front();
        return result;
    }
    result.level = std::move(level);
    return result;
}

LevelLoadResult LoadLevelFromJsonText(std::string_view text, const std::string& name,
                                      const GameplayPrefabsContainer& container) {
    const auto parsed = platform::parseJsonText(text);
    if (!parsed.ok()) {
        LevelLoadResult result;
        result.error = name + " " + parsed.error;
        platform::Log::error(result.error);
        return result;
    }
    return LoadLevelFromJson(parsed.json, name, container);
}

// The asset key doubles as the level's name, so log lines and errors show which entry of the store
// they concern.
LevelLoadResult LoadLevel(const platform::ContentStore& store, const GameplayPrefabsContainer& container,
                          int32_t levelNumber) {
    const std::string key = ScriptableLevel::GetAssetKeyFor(levelNumber);
    const auto loaded = store.loadJson(key);
    if (!loaded.ok()) {
        LevelLoadResult result;
        result.error = fmt::format("Failed to load {0}. {1}", key, loaded.error);
        platform::Log::error(result.error);
        return result;
    }
    return LoadLevelFromJson(loaded.json, key, container);
}

}  // namespace ombrix::gameplay::match3
