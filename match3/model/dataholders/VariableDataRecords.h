/*
 * Plain value structs for the data stored with placed content, each with a static table that maps
 * its members to JSON keys. The member initialisers matter, because they are the values a freshly
 * built record has before anything is read into it. A new member needs a default here and an entry
 * in the matching jsonFields() table, or the table will not know of it. VariableTypeID is a static
 * constant, so it takes no room in an instance.
 */
#pragma once
// The data records that placed-content variables write into their additionalData: the exact
// schema of per-content data in level files. Each record's VariableTypeID is the id its
// variable kind writes beside it; it is not part of the stored form.
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/contents/ContentInfoData.h"

namespace ombrix::gameplay::match3::dataholders {

// The numbers are written out, so a new side can be added or the names reordered without moving
// the existing values. Left is 0, which is also the default side of the conveyor record.
enum class ConveyorSide : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

struct ItemColorInfoData {
    int32_t colorType = 0;
    int32_t colorID = 0;
    static const platform::JsonFields<ItemColorInfoData>& jsonFields();
};

struct ExtendedChipGeneratorCaseData {
    float weight = 1.0f;
    // Null until a case is filled. Copying a case, or a vector of cases, copies the pointer and
    // not the object, so the copies share one ContentInfoData and a change through one is seen
    // through the others.
    std::shared_ptr<ContentInfoData> info;
    static const platform::JsonFields<ExtendedChipGeneratorCaseData>& jsonFields();
};

struct CountVariableData {
    static constexpr std::string_view VariableTypeID = "CountVariable";
    int32_t count = 0;
    static const platform::JsonFields<CountVariableData>& jsonFields();
};

struct CollectionSizeVariableData {
    static constexpr std::string_view VariableTypeID = "CollectionSizeVariable";
    // Unlike the other counts in these records, which begin at 0, this one begins at 10 with all
    // turned off, so an unfilled record still has a usable size.
    int32_t count = 10;
    bool all = false;
    static const platform::JsonFields<CollectionSizeVariableData>& jsonFields();
};

struct ColoredVariableData {
    static constexpr std::string_view VariableTypeID = "ColoredVariable";
    ItemColorInfoData itemColorInfoData;
    static const platform::JsonFields<ColoredVariableData>& jsonFields();
};

struct ColoredVariableForCollectorData {
    static constexpr std::string_view VariableTypeID = "ColoredVariableForCollector";
    ItemColorInfoData itemColorInfoData;
    int32_t CollectorID = 0;
    static const platform::JsonFields<ColoredVariableForCollectorData>& jsonFields();
};

struct CollectorVariableData {
    static constexpr std::string_view VariableTypeID = "CollectorVariable";
    int32_t CollectorID = 0;
    static const platform::JsonFields<CollectorVariableData>& jsonFields();
};

struct ContentIDVariableData {
    static constexpr std::string_view VariableTypeID = "ContentIDVariable";
    std::string contentID;
    static const platform::JsonFields<ContentIDVariableData>& jsonFields();
};

struct CoordinateVariableData {
    static constexpr std::string_view VariableTypeID = "CoordinateVariable";
    int2 value;
    static const platform::JsonFields<CoordinateVariableData>& jsonFields();
};

struct CoverVariableData {
    static constexpr std::string_view VariableTypeID = "CoverVariable";
    int32_t groupID = 0;
    bool isFixedPart = false;
    static const platform::JsonFields<CoverVariableData>& jsonFields();
};

struct Cover_CollectorVariableData {
    static constexpr std::string_view VariableTypeID = "Cover_CollectorVariable";
    bool isFixedPart = false;
    static const platform::JsonFields<Cover_CollectorVariableData>& jsonFields();
};

struct CustomBigSimpleBlockVariableData {
    static constexpr std::string_view VariableTypeID = "CustomBigSimpleBlockVariable";
    bool IsFacingDown = false;
    bool IsFacingLeft = false;
    // The default block is 2 by 2, not empty. Code that builds a record without setting the sizes
    // therefore gets four cells rather than none.
    int32_t CustomBigBlockXSize = 2;
    int32_t CustomBigBlockYSize = 2;
    static const platform::JsonFields<CustomBigSimpleBlockVariableData>& jsonFields();
};

struct BigSimpleBlockVerticalVariableData {
    static constexpr std::string_view VariableTypeID = "BigSimpleBlockVerticalVariable";
    bool IsFacingLeft = false;
    static const platform::JsonFields<BigSimpleBlockVerticalVariableData>& jsonFields();
};

struct EachSlotGravitationVariableData {
    static constexpr std::string_view VariableTypeID = "EachSlotGravitationVariable";
    std::vector<int2> coordinates;
    // Side is the geometry type shared with the rest of the game, not the ConveyorSide enum
    // declared above; the two are separate types and their values are not interchangeable.
    std::vector<Side> directions;
    static const platform::JsonFields<EachSlotGravitationVariableData>& jsonFields();
};

struct ExtendedChipGeneratorCasesVariableData {
    static constexpr std::string_view VariableTypeID = "ExtendedChipGeneratorCasesVariable";
    std::vector<ExtendedChipGeneratorCaseData> value;
    static const platform::JsonFields<ExtendedChipGeneratorCasesVariableData>& jsonFields();
};

struct Groupblock_ConveyorVariableData {
    // This id lacks the "Groupblock_" prefix that the struct name carries, whereas
    // Groupblock_DividedVariable below keeps it. The string is what identifies the data, so it
    // must not be derived from the struct's name.
    static constexpr std::string_view VariableTypeID = "ConveyorVariable";
    int32_t groupId = 0;
    ConveyorSide conveyorSide = ConveyorSide::Left;
    bool isMainObject = false;
    static const platform::JsonFields<Groupblock_ConveyorVariableData>& jsonFields();
};

struct Groupblock_DividedVariableData {
    static constexpr std::string_view VariableTypeID = "Groupblock_DividedVariable";
    int32_t shelfId = 0;
    static const platform::JsonFields<Groupblock_DividedVariableData>& jsonFields();
};

struct GroupIDVariableData {
    static constexpr std::string_view VariableTypeID = "GroupIDVariable";
    int32_t groupID = 0;
    static const platform::JsonFields<GroupIDVariableData>& jsonFields();
};

struct LayeredVariableData {
    static constexpr std::string_view VariableTypeID = "LayeredVariable";
    int32_t layerCount = 0;
    static const platform::JsonFields<LayeredVariableData>& jsonFields();
};

struct OpenCloseVariableData {
    static constexpr std::string_view VariableTypeID = "OpenCloseVariable";
    bool isClose = false;
    static const platform::JsonFields<OpenCloseVariableData>& jsonFields();
};

struct SourceVariableData {
    static constexpr std::string_view VariableTypeID = "SourceVariable";
    int32_t sourceId = 0;
    static const platform::JsonFields<SourceVariableData>& jsonFields();
};

struct SourceChildVariableData {
    static constexpr std::string_view VariableTypeID = "SourceChildVariable";
    int32_t sourceParentId = 0;
    // A plain integer, neither Side nor ConveyorSide, so the compiler does not check its range or
    // convert it.
    int32_t sideId = 0;
    static const platform::JsonFields<SourceChildVariableData>& jsonFields();
};

struct BoosterSetVariableData {
    static constexpr std::string_view VariableTypeID = "BoosterSetVariable";
    std::vector<std::string> ids;
    static const platform::JsonFields<BoosterSetVariableData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
