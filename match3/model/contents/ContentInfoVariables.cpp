/*
 * Converts the live variables of placed contents to and from their stored form, a type id with a
 * JSON record. Saving copies the fields into the kind's data record and serializes it; loading
 * parses the text and copies the fields back. What happens to unreadable text depends on the kind:
 * many take the values of a default record, while the single colour, the gravitation map and the
 * layer count keep what they had. The gravitation map also has lookups and edits that keep one
 * entry per coordinate.
 */
#include "match3/model/contents/ContentInfoVariables.h"

#include <algorithm>

#include "match3/model/level/Int2Json.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

// The colour type is stored as its number, so renumbering ItemColor would change what saved levels
// mean.
dataholders::ItemColorInfoData ToData(const ItemColorInfo& info) { return {static_cast<int32_t>(info.type), info.ID}; }

ItemColorInfo FromData(const dataholders::ItemColorInfoData& data) {
    return {static_cast<ItemColor>(data.colorType), data.colorID};
}

template <class Data>
ContentInfoVariableData SaveRecord(const Data& record) {
    return ContentInfoVariableData{platform::toJsonText(record), std::string(Data::VariableTypeID)};
}

// Hands back a record whether or not the text parses, so its caller always overwrites its fields,
// unlike ColoredVariable::LoadData.
template <class Data>
Data ReadRecordOrDefault(const ContentInfoVariableData& data) {
    Data record;
    platform::fromJsonText(data.additionalData, record);
    return record;
}

}  // namespace

// The braces fill the data record by position, here and in the other Save calls, so the values
// must stay in the order of that record's members.
ContentInfoVariableData CollectionSizeVariable::SaveData() const { return Save({count, all}); }

void CollectionSizeVariable::LoadData(const ContentInfoVariableData& data) {
    const auto record = Read(data).value_or(dataholders::CollectionSizeVariableData{});
    count = record.count;
    all = record.all;
}

ContentInfoVariableData ColoredVariable::SaveData() const {
    return SaveRecord(dataholders::ColoredVariableData{ToData(info)});
}

void ColoredVariable::LoadData(const ContentInfoVariableData& data) {
    // A text that is no colour record leaves the colour as it was.
    dataholders::ColoredVariableData record;
    if (platform::fromJsonText(data.additionalData, record)) info = FromData(record.itemColorInfoData);
}

ContentInfoVariableData ContentIDVariable::SaveData() const { return Save({id}); }

void ContentIDVariable::LoadData(const ContentInfoVariableData& data) {
    id = Read(data).value_or(dataholders::ContentIDVariableData{}).contentID;
}

ContentInfoVariableData CoordinateVariable::SaveData() const { return Save({value}); }

void CoordinateVariable::LoadData(const ContentInfoVariableData& data) {
    value = Read(data).value_or(dataholders::CoordinateVariableData{}).value;
}

ContentInfoVariableData CountVariable::SaveData() const { return Save({value}); }

void CountVariable::LoadData(const ContentInfoVariableData& data) {
    const auto record = Read(data);
    // Unreadable text gives 0 outright, whatever count a default record would hold.
    value = record ? record->count : 0;
}

// Splits the map into two parallel lists: index i of one belongs to index i of the other, which is
// how LoadData pairs them again. The map's order is kept.
ContentInfoVariableData EachSlotGravitationVariable::SaveData() const {
    dataholders::EachSlotGravitationVariableData record;
    for (const auto& [coordinate, side] : directions) {
        record.coordinates.push_back(coordinate);
        record.directions.push_back(side);
    }
    return Save(record);
}

// Pairs are taken side by side up to the shorter list; a coordinate given twice keeps its first
// place and its last direction. Text that holds no record leaves the map as it was.
void EachSlotGravitationVariable::LoadData(const ContentInfoVariableData& data) {
    const auto record = Read(data);
    if (!record) {
        return;
    }
    // Built aside and moved in at the end, replacing the old map rather than merging with it. For
    // example, coordinates (1,1), (2,1), (1,1), (3,1) with directions s1, s2, s3 give a count of 3
    // and the map (1,1) to s3, (2,1) to s2; (3,1) has no direction and is dropped.
    std::vector<std::pair<int2, Side>> map;
    const size_t count = std::min(record->coordinates.size(), record->directions.size());
    for (size_t i = 0; i < count; ++i) {
        const auto& coordinate = record->coordinates[i];
        auto same = std::find_if(map.begin(), map.end(), [&](const auto& pair) { return pair.first == coordinate; });
        if (same != map.end()) {
            same->second = record->directions[i];
        } else {
            map.emplace_back(coordinate, record->directions[i]);
        }
    }
    directions = std::move(map);
}

// Returns a pointer into the vector, or null for a coordinate without an entry. Adding or removing
// entries can invalidate it, so callers should read it at once.
const Side* EachSlotGravitationVariable::Find(int2 coordinate) const {
    const auto found =
        std::find_if(directions.begin(), directions.end(), [&](const auto& pair) { return pair.first == coordinate; });
    return found == directions.end() ? nullptr : &found->second;
}

// Carries the direction of one cell over to another, replacing any the target had. If the source
// has no entry, nothing changes, and the target keeps its own.
void EachSlotGravitationVariable::MoveSlot(int2 from, int2 to) {
    const Side* moved = Find(from);
    // A cell moved onto itself keeps its place in the order.
    if (moved == nullptr || from == to) return;
    // Copied before RemoveSlot, because erasing shifts the entries that the pointer looks into.
    const Side side = *moved;
    RemoveSlot(from);
    const auto target =
        std::find_if(directions.begin(), directions.end(), [&](const auto& pair) { return pair.first == to; });
    // The target is searched after the removal, since an iterator taken earlier would be invalid.
    // With (1,1) to s1, (2,1) to s2, (3,1) to s3, moving (1,1) to (3,1) leaves (2,1) to s2, (3,1)
    // to s1; moving it to (4,1) instead appends (4,1) to s1 at the end.
    if (target != directions.end()) {
        target->second = side;
    } else {
        directions.emplace_back(to, side);
    }
}

void EachSlotGravitationVariable::RemoveSlot(int2 from) {
    std::erase_if(directions, [&](const auto& pair) { return pair.first == from; });
}

ContentInfoVariableData ECGCasesVariable::SaveData() const { return Save({cases}); }

void ECGCasesVariable::LoadData(const ContentInfoVariableData& data) {
    cases = Read(data).value_or(dataholders::ExtendedChipGeneratorCasesVariableData{}).value;
}

ContentInfoVariableData LayeredVariable::SaveData() const { return Save({count}); }

// On unreadable text count is left untouched and readable turns false, which lets the user of the
// variable tell a loaded count from a leftover one. A later successful load sets readable back to
// true.
void LayeredVariable::LoadData(const ContentInfoVariableData& data) {
    const auto record = Read(data);
    readable = record.has_value();
    if (record) {
        count = record->layerCount;
        return;
    }
    // The text is the level's own; a damaged level can make it long, so the line shows its head.
    constexpr size_t shownLength = 64;
    platform::Log::warning("LayeredVariable: unreadable layer count '" + data.additionalData.substr(0, shownLength) +
                           "'; the item keeps the layer count of its settings");
}

ContentInfoVariableData SourceVariable::SaveData() const { return Save({sourceId}); }

// Unreadable text replaces the id with the default record's value; an id loaded earlier is not
// kept.
void SourceVariable::LoadData(const ContentInfoVariableData& data) {
    sourceId = Read(data).value_or(dataholders::SourceVariableData{}).sourceId;
}

ContentInfoVariableData SourceChildVariable::SaveData() const { return Save({sourceParentId, sideId}); }

// Both ids come from the same record, so unreadable text resets them together and never leaves a
// parent id paired with a side from an earlier load.
void SourceChildVariable::LoadData(const ContentInfoVariableData& data) {
    const auto record = Read(data).value_or(dataholders::SourceChildVariableData{});
    sourceParentId = record.sourceParentId;
    sideId = record.sideId;
}

ContentInfoVariableData CoverContentInfo::SaveData() const { return Save({GroupID, IsFixedPart}); }

void CoverContentInfo::LoadData(const ContentInfoVariableData& data) {
    const auto record = Read(data).value_or(dataholders::CoverVariableData{});
    GroupID = record.groupID;
    IsFixedPart = record.isFixedPart;
}

ContentInfoVariableData Cover_CollectorContentInfo::SaveData() const { return Save({IsFixedPart}); }

void Cover_CollectorContentInfo::LoadData(const ContentInfoVariableData& data) {
    IsFixedPart = Read(data).value_or(dataholders::Cover_CollectorVariableData{}).isFixedPart;
}

ContentInfoVariableData GroupIDContentInfo::SaveData() const { return Save({GroupID}); }

void GroupIDContentInfo::LoadData(const ContentInfoVariableData& data) {
    GroupID = Read(data).value_or(dataholders::GroupIDVariableData{}).groupID;
}

ContentInfoVariableData OpenCloseContentInfo::SaveData() const { return Save({IsClose}); }

void OpenCloseContentInfo::LoadData(const ContentInfoVariableData& data) {
    IsClose = Read(data).value_or(dataholders::OpenCloseVariableData{}).isClose;
}

ContentInfoVariableData ColoredVariableForCollector::SaveData() const {
    return SaveRecord(dataholders::ColoredVariableForCollectorData{ToData(info), CollectorID});
}

// Colour and collector id are both overwritten on every load.
void ColoredVariableForCollector::LoadData(const ContentInfoVariableData& data) {
    const auto record = ReadRecordOrDefault<dataholders::ColoredVariableForCollectorData>(data);
    info = FromData(record.itemColorInfoData);
    CollectorID = record.CollectorID;
}

ContentInfoVariableData CollectorVariable::SaveData() const { return Save({CollectorID}); }

void CollectorVariable::LoadData(const ContentInfoVariableData& data) {
    CollectorID = Read(data).value_or(dataholders::CollectorVariableData{}).CollectorID;
}

ContentInfoVariableData CustomBigSimpleBlockVariable::SaveData() const {
    return Save({IsFacingDown, IsFacingLeft, CustomBigBlockXSize, CustomBigBlockYSize});
}

// Facing flags and sizes are replaced as one set, so a failed read cannot mix an old size with a
// new facing.
void CustomBigSimpleBlockVariable::LoadData(const ContentInfoVariableData& data) {
    const auto record = Read(data).value_or(dataholders::CustomBigSimpleBlockVariableData{});
    IsFacingDown = record.IsFacingDown;
    IsFacingLeft = record.IsFacingLeft;
    CustomBigBlockXSize = record.CustomBigBlockXSize;
    CustomBigBlockYSize = record.CustomBigBlockYSize;
}

ContentInfoVariableData BigSimpleBlockVerticalVariable::SaveData() const { return Save({IsFacingLeft}); }

void BigSimpleBlockVerticalVariable::LoadData(const ContentInfoVariableData& data) {
    IsFacingLeft = Read(data).value_or(dataholders::BigSimpleBlockVerticalVariableData{}).IsFacingLeft;
}

}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::dataholders {

ContentInfoVariableData Groupblock_ConveyorVariable::SaveData() const {
    return Save({groupId, ConveyorSide, isMainObject});
}

// The three fields are taken from one record, parsed or default, so group, side and main flag
// always belong together.
void Groupblock_ConveyorVariable::LoadData(const ContentInfoVariableData& data) {
    const auto record = Read(data).value_or(Groupblock_ConveyorVariableData{});
    groupId = record.groupId;
    ConveyorSide = record.conveyorSide;
    isMainObject = record.isMainObject;
}

ContentInfoVariableData Groupblock_DividedVariable::SaveData() const { return Save({shelfId}); }

void Groupblock_DividedVariable::LoadData(const ContentInfoVariableData& data) {
    shelfId = Read(data).value_or(Groupblock_DividedVariableData{}).shelfId;
}

}  // namespace ombrix::gameplay::match3::dataholders
