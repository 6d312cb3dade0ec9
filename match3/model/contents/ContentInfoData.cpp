/*
 * Maps the type id stored in a level's variable record to a factory for the matching live variable
 * class. The table is built once, on first use, and searched from the front. A loader looks up the
 * kind, calls its Create and then has the new variable read the record's text, so a class missing
 * from the table cannot be restored from a level.
 */
#include "match3/model/contents/ContentInfoData.h"

#include "match3/model/contents/ContentInfoVariables.h"

namespace ombrix::gameplay::match3 {

namespace {

// The captureless lambda makes a new default-constructed T on each call, so placements never share
// a variable through the registry.
template <class T>
ContentInfoVariableType kind(std::string_view typeID, std::string_view className) {
    return ContentInfoVariableType{typeID, className, [] { return std::make_shared<T>(); }};
}

}  // namespace

// The first string is the stored id and the second the class name, and they can differ:
// "CoverVariable" creates a CoverContentInfo. Changing a first string makes levels saved with the
// old one unreadable for that kind.
const std::vector<ContentInfoVariableType>& ContentInfoData::ContentInfoVariablesDictionary() {
    static const std::vector<ContentInfoVariableType> registry{
        kind<CollectionSizeVariable>("CollectionSizeVariable", "CollectionSizeVariable"),
        kind<ColoredVariable>("ColoredVariable", "ColoredVariable"),
        kind<ContentIDVariable>("ContentIDVariable", "ContentIDVariable"),
        kind<CoordinateVariable>("CoordinateVariable", "CoordinateVariable"),
        kind<CountVariable>("CountVariable", "CountVariable"),
        kind<EachSlotGravitationVariable>("EachSlotGravitationVariable", "EachSlotGravitationVariable"),
        kind<ECGCasesVariable>("ExtendedChipGeneratorCasesVariable", "ECGCasesVariable"),
        kind<LayeredVariable>("LayeredVariable", "LayeredVariable"),
        kind<SourceVariable>("SourceVariable", "SourceVariable"),
        kind<SourceChildVariable>("SourceChildVariable", "SourceChildVariable"),
        kind<CoverContentInfo>("CoverVariable", "CoverContentInfo"),
        kind<Cover_CollectorContentInfo>("Cover_CollectorVariable", "Cover_CollectorContentInfo"),
        kind<GroupIDContentInfo>("GroupIDVariable", "GroupIDContentInfo"),
        kind<OpenCloseContentInfo>("OpenCloseVariable", "OpenCloseContentInfo"),
        kind<ColoredVariableForCollector>("ColoredVariableForCollector", "ColoredVariableForCollector"),
        kind<CollectorVariable>("CollectorVariable", "CollectorVariable"),
        kind<dataholders::Groupblock_ConveyorVariable>("ConveyorVariable", "Groupblock_ConveyorVariable"),
        kind<dataholders::Groupblock_DividedVariable>("Groupblock_DividedVariable", "Groupblock_DividedVariable"),
        kind<CustomBigSimpleBlockVariable>("CustomBigSimpleBlockVariable", "CustomBigSimpleBlockVariable"),
    };
    return registry;
}

bool ContentInfoData::GetVariableType(std::string_view typeID, const ContentInfoVariableType*& type) {
    for (const auto& entry : ContentInfoVariablesDictionary()) {
        if (entry.TypeID == typeID) {
            // The pointer stays valid after the call because the registry is static and does not
            // change once built.
            type = &entry;
            return true;
        }
    }
    type = nullptr;
    return false;
}

}  // namespace ombrix::gameplay::match3
