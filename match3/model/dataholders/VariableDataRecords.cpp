/*
 * Pairs JSON key names with the members of the placed-content data records, one table per record.
 * Each jsonFields() follows the same pattern: the first call builds the table in a function-local
 * static, and later calls return a reference to that same table. The tables hold no record data,
 * only keys and pointers to members, so one table serves every instance of its record. A record
 * that contains another record or a list of them names just the outer member here, and the inner
 * record has a table of its own.
 */
#include "match3/model/dataholders/VariableDataRecords.h"

#include "match3/model/level/Int2Json.h"

namespace ombrix::gameplay::match3::dataholders {

const platform::JsonFields<ItemColorInfoData>& ItemColorInfoData::jsonFields() {
    // C++ initialises a function-local static once, on the first call, even when several threads
    // arrive together. Plain auto makes the table a value of its own rather than a reference into
    // the temporary that starts the chain, so the returned reference stays valid until static
    // objects are destroyed at exit.
    static const auto table = platform::JsonFields<ItemColorInfoData>()
                                  .field("colorType", &ItemColorInfoData::colorType)
                                  .field("colorID", &ItemColorInfoData::colorID);
    return table;
}

// The info member is a shared pointer, while weight is a plain number with a default of 1, so a
// case that is built but never filled has weight 1 and a null info.
const platform::JsonFields<ExtendedChipGeneratorCaseData>& ExtendedChipGeneratorCaseData::jsonFields() {
    static const auto table = platform::JsonFields<ExtendedChipGeneratorCaseData>()
                                  .field("weight", &ExtendedChipGeneratorCaseData::weight)
                                  .field("info", &ExtendedChipGeneratorCaseData::info);
    return table;
}

const platform::JsonFields<CountVariableData>& CountVariableData::jsonFields() {
    static const auto table = platform::JsonFields<CountVariableData>().field("count", &CountVariableData::count);
    return table;
}

const platform::JsonFields<CollectionSizeVariableData>& CollectionSizeVariableData::jsonFields() {
    // The key string and the member pointer are independent of each other. Renaming a member in
    // the code leaves the key as it is, while changing the string changes the format and makes
    // existing data under the old key unknown to this table.
    static const auto table = platform::JsonFields<CollectionSizeVariableData>()
                                  .field("count", &CollectionSizeVariableData::count)
                                  .field("all", &CollectionSizeVariableData::all);
    return table;
}

const platform::JsonFields<ColoredVariableData>& ColoredVariableData::jsonFields() {
    static const auto table =
        platform::JsonFields<ColoredVariableData>().field("itemColorInfoData", &ColoredVariableData::itemColorInfoData);
    return table;
}

const platform::JsonFields<ColoredVariableForCollectorData>& ColoredVariableForCollectorData::jsonFields() {
    // The key "CollectorID" begins with a capital while "itemColorInfoData" does not. The spelling
    // is part of the format, so it must not be evened out; CollectorVariableData uses the same
    // capitalised key.
    static const auto table = platform::JsonFields<ColoredVariableForCollectorData>()
                                  .field("itemColorInfoData", &ColoredVariableForCollectorData::itemColorInfoData)
                                  .field("CollectorID", &ColoredVariableForCollectorData::CollectorID);
    return table;
}

const platform::JsonFields<CollectorVariableData>& CollectorVariableData::jsonFields() {
    static const auto table =
        platform::JsonFields<CollectorVariableData>().field("CollectorID", &CollectorVariableData::CollectorID);
    return table;
}

const platform::JsonFields<ContentIDVariableData>& ContentIDVariableData::jsonFields() {
    static const auto table =
        platform::JsonFields<ContentIDVariableData>().field("contentID", &ContentIDVariableData::contentID);
    return table;
}

const platform::JsonFields<CoordinateVariableData>& CoordinateVariableData::jsonFields() {
    static const auto table =
        platform::JsonFields<CoordinateVariableData>().field("value", &CoordinateVariableData::value);
    return table;
}

const platform::JsonFields<CoverVariableData>& CoverVariableData::jsonFields() {
    // This table spells its key "groupID", as GroupIDVariableData does, but the conveyor record
    // uses "groupId". JSON keys are case-sensitive, so the two spellings are different keys and
    // cannot be swapped.
    static const auto table = platform::JsonFields<CoverVariableData>()
                                  .field("groupID", &CoverVariableData::groupID)
                                  .field("isFixedPart", &CoverVariableData::isFixedPart);
    return table;
}

const platform::JsonFields<Cover_CollectorVariableData>& Cover_CollectorVariableData::jsonFields() {
    // The key matches the one in CoverVariableData, but the member pointer must belong to this
    // record. The two structs are unrelated types, so neither table can be reused for the other.
    static const auto table = platform::JsonFields<Cover_CollectorVariableData>().field(
        "isFixedPart", &Cover_CollectorVariableData::isFixedPart);
    return table;
}

const platform::JsonFields<CustomBigSimpleBlockVariableData>& CustomBigSimpleBlockVariableData::jsonFields() {
    static const auto table = platform::JsonFields<CustomBigSimpleBlockVariableData>()
                                  .field("IsFacingDown", &CustomBigSimpleBlockVariableData::IsFacingDown)
                                  .field("IsFacingLeft", &CustomBigSimpleBlockVariableData::IsFacingLeft)
                                  .field("CustomBigBlockXSize", &CustomBigSimpleBlockVariableData::CustomBigBlockXSize)
                                  .field("CustomBigBlockYSize", &CustomBigSimpleBlockVariableData::CustomBigBlockYSize);
    return table;
}

const platform::JsonFields<BigSimpleBlockVerticalVariableData>& BigSimpleBlockVerticalVariableData::jsonFields() {
    static const auto table = platform::JsonFields<BigSimpleBlockVerticalVariableData>().field(
        "IsFacingLeft", &BigSimpleBlockVerticalVariableData::IsFacingLeft);
    return table;
}

const platform::JsonFields<EachSlotGravitationVariableData>& EachSlotGravitationVariableData::jsonFields() {
    // Coordinates and directions are stored as two separate lists, not as a list of pairs. The
    // table does not tie their lengths together, so code that reads them by a common index has to
    // compare the sizes itself.
    static const auto table = platform::JsonFields<EachSlotGravitationVariableData>()
                                  .field("coordinates", &EachSlotGravitationVariableData::coordinates)
                                  .field("directions", &EachSlotGravitationVariableData::directions);
    return table;
}

const platform::JsonFields<ExtendedChipGeneratorCasesVariableData>&
ExtendedChipGeneratorCasesVariableData::jsonFields() {
    // Each element of the list is an ExtendedChipGeneratorCaseData, whose own table above gives
    // the keys "weight" and "info"; a change to a case's stored form belongs there.
    static const auto table = platform::JsonFields<ExtendedChipGeneratorCasesVariableData>().field(
        "value", &ExtendedChipGeneratorCasesVariableData::value);
    return table;
}

const platform::JsonFields<Groupblock_ConveyorVariableData>& Groupblock_ConveyorVariableData::jsonFields() {
    static const auto table = platform::JsonFields<Groupblock_ConveyorVariableData>()
                                  .field("groupId", &Groupblock_ConveyorVariableData::groupId)
                                  .field("conveyorSide", &Groupblock_ConveyorVariableData::conveyorSide)
                                  .field("isMainObject", &Groupblock_ConveyorVariableData::isMainObject);
    return table;
}

const platform::JsonFields<Groupblock_DividedVariableData>& Groupblock_DividedVariableData::jsonFields() {
    static const auto table = platform::JsonFields<Groupblock_DividedVariableData>().field(
        "shelfId", &Groupblock_DividedVariableData::shelfId);
    return table;
}

const platform::JsonFields<GroupIDVariableData>& GroupIDVariableData::jsonFields() {
    static const auto table =
        platform::JsonFields<GroupIDVariableData>().field("groupID", &GroupIDVariableData::groupID);
    return table;
}

const platform::JsonFields<LayeredVariableData>& LayeredVariableData::jsonFields() {
    static const auto table =
        platform::JsonFields<LayeredVariableData>().field("layerCount", &LayeredVariableData::layerCount);
    return table;
}

const platform::JsonFields<OpenCloseVariableData>& OpenCloseVariableData::jsonFields() {
    static const auto table =
        platform::JsonFields<OpenCloseVariableData>().field("isClose", &OpenCloseVariableData::isClose);
    return table;
}

const platform::JsonFields<SourceVariableData>& SourceVariableData::jsonFields() {
    static const auto table =
        platform::JsonFields<SourceVariableData>().field("sourceId", &SourceVariableData::sourceId);
    return table;
}

const platform::JsonFields<SourceChildVariableData>& SourceChildVariableData::jsonFields() {
    // The parent's id and the side are two plain integers under separate keys; the sourceId they
    // sit beside in meaning belongs to SourceVariableData and is not repeated here.
    static const auto table = platform::JsonFields<SourceChildVariableData>()
                                  .field("sourceParentId", &SourceChildVariableData::sourceParentId)
                                  .field("sideId", &SourceChildVariableData::sideId);
    return table;
}

const platform::JsonFields<BoosterSetVariableData>& BoosterSetVariableData::jsonFields() {
    // The whole list of strings sits under the single key "ids"; a default record has an empty
    // list, not a null one.
    static const auto table = platform::JsonFields<BoosterSetVariableData>().field("ids", &BoosterSetVariableData::ids);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
