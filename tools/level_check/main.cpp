// level_check <content root> [more roots...]
// Loads the gameplay templates container and every Level_<n> record under the roots the way the
// game does, and prints what loading would drop or refuse: board sizes, slots off the board or
// given twice, missing move limits, gameplay and physics records, content ids the container
// does not hold and variable type ids no kind answers to. It also says when a level cannot be
// won or cannot end (a goal that asks for more pieces than its boards hold and can emit, a block
// whose layers count for its goal holding one for each layer; a board with neither a generator
// nor a move limit), and holes that no gap follows. Exit status 1 when anything is said.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/dataholders/VariableDataRecords.h"
#include "match3/model/level/LevelValidation.h"
#include "match3/model/slots/BlockingType.h"
#include "match3/obstacles/collectors/Gen4_Match2_22.h"
#include "platform/base/Log.h"

using namespace ombrix::gameplay::match3;

namespace {

struct Report {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

// The checker links no content classes, so no placement gets a reference here: the line saying
// so is left out, and the container's own lookup report names an id it does not hold.
constexpr std::string_view NoReference = "Content Info is null for given data id = ";

void CheckContent(const ContentInfoData& data, const std::shared_ptr<GameplayPrefabsContainer>& container,
                  const std::string& where, Report& report) {
    platform::LogCapture capture;
    ContentInfo info;
    info.Construct(nullptr, container);
    info.LoadData(data);
    for (const auto& entry : capture.entries()) {
        if (entry.level >= platform::LogLevel::Error && !entry.text.starts_with(NoReference)) {
            report.add(where + ": " + entry.text);
        }
    }
}

void CheckContents(const std::vector<ContentInfoData>& contents,
                   const std::shared_ptr<GameplayPrefabsContainer>& container, const std::string& where,
                   Report& report) {
    for (const auto& data : contents) {
        CheckContent(data, container, where, report);
    }
}

// What boards can ever give a goal: the goal items of the pieces placed on them by content id,
// the ordinary chips among them by the colour they were placed with, and whether a generator
// stands on one (a generator emits chips without end, and nothing else; only a generator of
// chosen cases may name the obstacles that fall like chips among what it emits).
struct Supply {
    std::map<std::string, int64_t> placed;
    int64_t randomChips = 0;
    std::map<int32_t, int64_t> chipsOfColour;
    bool generator = false;
    bool caseGenerator = false;
    // Content ids given out again and again while their giver stands: what a thrower throws each
    // time it is charged, and a sack's own item for every hit it takes.
    std::set<std::string> endless;

    void Add(const Supply& other) {
        for (const auto& [id, count] : other.placed) placed[id] += count;
        endless.insert(other.endless.begin(), other.endless.end());
        randomChips += other.randomChips;
        for (const auto& [colour, count] : other.chipsOfColour) chipsOfColour[colour] += count;
        generator = generator || other.generator;
        caseGenerator = caseGenerator || other.caseGenerator;
    }
};

template <class Record>
std::shared_ptr<Record> RecordOf(const GameplayPrefabsContainer& container, const std::string& id) {
    for (const auto& [key, record] : container.scriptables)
        if (key == id) return std::dynamic_pointer_cast<Record>(record);
    return nullptr;
}

// The first variable of that kind, read into its data record; false when there is none.
template <class Data>
bool ReadVariable(const ContentInfoData& content, Data& data) {
    for (const auto& variable : content.variablesData)
        if (variable.variableTypeID == Data::VariableTypeID)
            return platform::fromJsonText(variable.additionalData, data);
    return false;
}

// The layer a placed item starts with: its level's count, or its record's full stock when the
// level's text does not parse; 0 without a count, which the first hit ends.
int64_t StartingLayer(const ContentInfoData& content, const dataholders::IHasLayeredData& record) {
    dataholders::LayeredVariableData given;
    if (ReadVariable(content, given)) return given.layerCount;
    for (const auto& variable : content.variablesData)
        if (variable.variableTypeID == dataholders::LayeredVariableData::VariableTypeID)
            return record.GetLayeredData() ? record.GetLayeredData()->LayersCount : 0;
    return 0;
}

// How many items a placed piece gives its goal. Most give one, when they go; the blocks whose
// layers count give one for each layer they lose, the shell of a BS_Match6_22 excepted.
int64_t GoalItemsOf(const ContentInfoData& content, const GameplayPrefabsContainer& container) {
    const auto& id = content.referenceID;
    if (const auto shelled = RecordOf<dataholders::BS_Match6_22Data>(container, id)) {
        const int64_t layer = StartingLayer(content, *shelled);
        const int64_t shell = shelled->LayeredData ? shelled->LayeredData->LayersCount : 0;
        const bool shellToOpen = shell >= 2 && shell <= layer;
        return std::max<int64_t>(1, layer - (shellToOpen ? 1 : 0));
    }
    if (const auto every = RecordOf<dataholders::Match12_22Data>(container, id))
        return std::max<int64_t>(1, StartingLayer(content, *every));
    if (const auto cage = RecordOf<dataholders::B_BlockerData>(container, id))
        return std::max<int64_t>(1, StartingLayer(content, *cage));
    // A block with coloured children gives an item for each child taken: at most its children,
    // or its layers when it has more of them (a body of its own may carry other children).
    if (const auto children = RecordOf<dataholders::E_C_Match8_22Data>(container, id))
        return std::max<int64_t>(
            {1, static_cast<int64_t>(children->ChildIDs.size()), StartingLayer(content, *children)});
    if (const auto crate = RecordOf<dataholders::NG_C_Match4Data>(container, id))
        return std::max<int64_t>({1, static_cast<int64_t>(crate->ChildIDs.size()), StartingLayer(content, *crate)});
    return 1;
}

// Obstacles kept in a slot's chip list: chips by their records, yet no plain generator emits them.
bool FallsLikeAChip(const GameplayPrefabsContainer& container, const std::string& id) {
    return RecordOf<dataholders::Match1Data>(container, id) || RecordOf<dataholders::C_Match3Data>(container, id);
}

Supply SupplyOf(const FieldData& field, const GameplayPrefabsContainer& container) {
    Supply supply;
    if (!field.slotsData) return supply;
    for (const auto& slot : *field.slotsData) {
        for (const auto& content : slot.contentsInfoData) {
            supply.placed[content.referenceID] += GoalItemsOf(content, container);
            if (const auto thrower = RecordOf<dataholders::P_Gen3_Match2Data>(container, content.referenceID))
                supply.endless.insert(thrower->EmitContentID);
            if (RecordOf<dataholders::M_CollectorData>(container, content.referenceID))
                supply.endless.insert(content.referenceID);
            if (RecordOf<dataholders::Gen4_Match2_22Data>(container, content.referenceID))
                supply.placed[Gen4_Match2_22::ChocolateID] += Gen4_Match2_22::ChocolateCount;
            if (RecordOf<dataholders::ChipGeneratorData>(container, content.referenceID)) supply.generator = true;
            if (RecordOf<dataholders::ExtendedChipGeneratorData>(container, content.referenceID))
                supply.caseGenerator = true;
            if (!RecordOf<dataholders::SimpleChipData>(container, content.referenceID)) continue;
            dataholders::ColoredVariableData colour;
            const bool fixed = ReadVariable(content, colour) && colour.itemColorInfoData.colorType != 0;
            if (fixed) {
                ++supply.chipsOfColour[colour.itemColorInfoData.colorID];
            } else {
                ++supply.randomChips;
            }
        }
    }
    return supply;
}

// Reports each goal among the contents that asks for more than the supply can ever give.
void CheckGoalSupply(const std::vector<ContentInfoData>& contents, const Supply& supply,
                     const GameplayPrefabsContainer& container, const std::string& where, Report& report) {
    for (const auto& goal : contents) {
        dataholders::CollectionSizeVariableData size;
        if (!ReadVariable(goal, size) || size.all) continue;
        const std::string head = where + ": goal " + goal.referenceID + " asks for " + std::to_string(size.count);
        if (RecordOf<dataholders::ContentCollectionGoalData>(container, goal.referenceID)) {
            dataholders::ContentIDVariableData id;
            if (!ReadVariable(goal, id)) continue;
            const bool emitted = supply.endless.contains(id.contentID) ||
                                 (supply.generator && RecordOf<dataholders::ChipData>(container, id.contentID) &&
                                  (supply.caseGenerator || !FallsLikeAChip(container, id.contentID)));
            const auto found = supply.placed.find(id.contentID);
            const int64_t placed = found == supply.placed.end() ? 0 : found->second;
            if (!emitted && size.count > placed) {
                report.add(head + " '" + id.contentID + "' but the board holds " + std::to_string(placed) +
                           " and nothing emits more");
            }
        } else if (RecordOf<dataholders::ColorCollectionGoalData>(container, goal.referenceID)) {
            dataholders::ColoredVariableData colour;
            if (supply.generator || !ReadVariable(goal, colour)) continue;
            const auto found = supply.chipsOfColour.find(colour.itemColorInfoData.colorID);
            const int64_t chips = supply.randomChips + (found == supply.chipsOfColour.end() ? 0 : found->second);
            if (size.count > chips) {
                report.add(head + " chips of colour " + std::to_string(colour.itemColorInfoData.colorID) +
                           " but the board holds at most " + std::to_string(chips) + " and has no generator");
            }
        }
    }
}

bool HasGoal(const std::vector<ContentInfoData>& contents, const GameplayPrefabsContainer& container) {
    for (const auto& content : contents)
        if (RecordOf<dataholders::LevelGoalData>(container, content.referenceID)) return true;
    return false;
}

// A hole lets what falls out of it pass the gap that follows it along its gravity. A hole with a
// slot or the board's edge right after it on every side it falls to does nothing: a gap drawn as
// an empty slot.
void CheckHoles(const FieldData& field, const std::string& where, Report& report) {
    if (!field.slotsData) return;
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const auto& slot : *field.slotsData) cells.insert({slot.coordinates._x, slot.coordinates._y});
    std::map<std::pair<int32_t, int32_t>, std::vector<Side>> gravity;
    for (const auto& extension : field.extensionsData ? *field.extensionsData : std::vector<ContentInfoData>{}) {
        dataholders::EachSlotGravitationVariableData each;
        if (!ReadVariable(extension, each)) continue;
        for (size_t i = 0; i < each.coordinates.size() && i < each.directions.size(); ++i)
            gravity[{each.coordinates[i]._x, each.coordinates[i]._y}].push_back(each.directions[i]);
    }
    for (const auto& slot : *field.slotsData) {
        if (slot.blockingType != BlockingType::Hole) continue;
        const std::pair<int32_t, int32_t> cell{slot.coordinates._x, slot.coordinates._y};
        const auto found = gravity.find(cell);
        const std::vector<Side> sides = found == gravity.end() ? std::vector<Side>{Side::Bottom} : found->second;
        bool gapFollows = false;
        for (const Side side : sides) {
            const int2 next = int2(cell.first, cell.second) + side;
            const bool onBoard = next._x >= 0 && next._y >= 0 && next._x < field.size._x && next._y < field.size._y;
            gapFollows = gapFollows || (onBoard && !cells.contains({next._x, next._y}));
        }
        if (!gapFollows) {
            report.add(where + " slot (" + std::to_string(cell.first) + ", " + std::to_string(cell.second) +
                       "): a hole that no gap follows on any side it falls to");
        }
    }
}

// A level ends when its goals are complete or its moves run out. Without a move limit nothing
// ends a board that has no generator once its chips stop matching, nor a level without goals.
void CheckLevelEnds(const ScriptableLevel& level, const GameplayPrefabsContainer& container, const std::string& key,
                    Report& report) {
    const Supply whole = [&] {
        Supply sum;
        for (const auto& field : level.FieldsData) sum.Add(SupplyOf(field, container));
        return sum;
    }();
    CheckGoalSupply(level.ExtensionsData, whole, container, key + " level extensions", report);
    bool anyGoal = HasGoal(level.ExtensionsData, container);
    const auto moves = level.GetMoves();
    const bool moveLimit = moves && *moves >= 1;
    for (size_t f = 0; f < level.FieldsData.size(); ++f) {
        const auto& field = level.FieldsData[f];
        const std::string where = key + " field " + std::to_string(f);
        const Supply supply = SupplyOf(field, container);
        if (field.extensionsData) {
            CheckGoalSupply(*field.extensionsData, supply, container, where, report);
            anyGoal = anyGoal || HasGoal(*field.extensionsData, container);
        }
        CheckHoles(field, where, report);
        if (!supply.generator && !moveLimit) {
            report.add(where + ": can never end: it has no chip generator and the level no move limit");
        }
    }
    if (!anyGoal && !moveLimit) {
        report.add(key + ": can never end: it has no goal to complete and no move limit");
    }
}

void CheckLevel(const platform::ContentStore& store, const std::shared_ptr<GameplayPrefabsContainer>& container,
                const std::string& key, Report& report) {
    const auto loaded = store.loadJson(key);
    if (!loaded.ok()) {
        report.add(key + ": " + loaded.error);
        return;
    }
    platform::LogCapture quiet;
    const auto result = LoadLevelFromJson(loaded.json, key, *container);
    for (const auto& line : result.validation.dropped) {
        report.add(key + ": would drop " + line);
    }
    for (const auto& line : result.validation.errors) {
        report.add(key + ": would refuse: " + line);
    }
    if (!result.level) {
        if (result.validation.errors.empty()) {
            report.add(key + ": " + result.error);
        }
        return;
    }
    const auto& level = *result.level;
    if (ScriptableLevel::GetAssetKeyFor(level.LevelNumber) != key) {
        report.add(key + ": carries the level number " + std::to_string(level.LevelNumber));
    }
    CheckContents(level.ExtensionsData, container, key + " level extensions", report);
    CheckLevelEnds(level, *container, key, report);
    for (size_t f = 0; f < level.FieldsData.size(); ++f) {
        const auto& field = level.FieldsData[f];
        const std::string where = key + " field " + std::to_string(f);
        if (field.extensionsData) {
            CheckContents(*field.extensionsData, container, where + " extensions", report);
        }
        if (!field.slotsData) {
            continue;
        }
        for (const auto& slot : *field.slotsData) {
            CheckContents(slot.contentsInfoData, container,
                          where + " slot (" + std::to_string(slot.coordinates._x) + ", " +
                              std::to_string(slot.coordinates._y) + ")",
                          report);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: level_check <content root> [more roots...]\n");
        return 2;
    }
    platform::Log::setConsoleEnabled(false);
    std::vector<std::filesystem::path> roots(argv + 1, argv + argc);
    auto store = std::make_shared<platform::ContentStore>(roots);
    Report report;
    std::shared_ptr<GameplayPrefabsContainer> container;
    {
        platform::LogCapture capture;
        GameplayPrefabsContainerLoader loader(store);
        container = loader.Load();
        for (const auto& entry : capture.entries()) {
            if (entry.level >= platform::LogLevel::Warning) {
                report.add("GameplayPrefabsContainer: " + entry.text);
            }
        }
    }
    if (container) {
        for (const auto& [id, record] : container->scriptables) {
            if (!record) {
                report.add("GameplayPrefabsContainer: '" + id + "' holds no settings record");
            } else if (record->ID != id) {
                report.add("GameplayPrefabsContainer: '" + id + "' holds the record of '" + record->ID + "'");
            }
        }
        const auto keys = store->keys(ScriptableLevel::LevelFilePrefix);
        if (keys.empty()) {
            report.add("no level records found");
        }
        for (const auto& key : keys) {
            CheckLevel(*store, container, key, report);
        }
    }
    for (const auto& line : report.lines) {
        std::printf("%s\n", line.c_str());
    }
    std::printf("level_check: %zu report(s)\n", report.lines.size());
    return report.lines.empty() ? 0 : 1;
}
