/*
 * Turns class names into settings records and carries records to and from JSON. A single table
 * pairs each concrete record's class name with a function that makes an empty one; creation by
 * name, the list of names and JSON reading all rest on it. Writing stores the class name as
 * "$type" and lets the record add its fields. Reading goes the other way: it takes "$type",
 * creates the matching record and has it read its own members from the same object.
 */
#include "match3/model/dataholders/LevelContentData.h"

#include <functional>

#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/dataholders/GPBoosterData.h"
#include "match3/model/dataholders/LevelExtensionData.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3::dataholders {

namespace {

// The name is a view of the class's constexpr Class constant, which lives as long as the program,
// so no copy is needed.
struct RecordClass {
    std::string_view name;
    std::function<std::shared_ptr<LevelContentData>()> create;
};

// T must be concrete and default-constructible, or make_shared fails to compile. T must also
// declare its own Class: a derived record that forgets it inherits its parent's, and two rows then
// carry one name.
template <class T>
RecordClass entry() {
    return RecordClass{T::Class, [] { return std::make_shared<T>(); }};
}

// Kept whole: a table, one line a record class.
const std::vector<RecordClass>& recordClasses() {
    // Being a local static, the table is built on first use, so creating records during the
    // start-up of other files does not depend on initialisation order. Its order is also the order
    // of LevelContentDataClassNames().
    static const std::vector<RecordClass> classes{
        entry<B_Match1Data>(),
        entry<SimpleChipData>(),
        entry<SpecialChipData>(),
        entry<BombData>(),
        entry<RocketData>(),
        entry<PropellerData>(),
        entry<DiscoData>(),
        entry<BombBombMixData>(),
        entry<LineExplosionMixData>(),
        entry<JumpingMixData>(),
        entry<DiscoBoosterMixData>(),
        entry<DiscoDiscoMixData>(),
        entry<PaperPlaneBoosterMixData>(),
        entry<LinedBoosterHorizontalData>(),
        entry<LinedBoosterHorizontalForTutorialData>(),
        entry<LinedBoosterVerticalData>(),
        entry<LinedBoosterVerticalForTutorialData>(),
        entry<LollipopBoosterData>(),
        entry<LollipopBoosterForTutorialData>(),
        entry<ShuffleBoosterData>(),
        entry<ShuffleBoosterForTutorialData>(),
        entry<GPBoosterSetAllData>(),
        entry<BigSimpleBlockData>(),
        entry<CustomBigSimpleBlockData>(),
        entry<E_Collector_21Data>(),
        entry<Match10_B5_33Data>(),
        entry<BS_Match6_22Data>(),
        entry<B_Match5_22Data>(),
        entry<E_C_Match8_22Data>(),
        entry<BS_C_Match4_22Data>(),
        entry<C_Match4_22Data>(),
        entry<E_Collector_22Data>(),
        entry<Gen3_Linecollect_22Data>(),
        entry<Gen4_Match2_22Data>(),
        entry<Genx_Undercollect2_22Data>(),
        entry<Match12_22Data>(),
        entry<S_Match2_22Data>(),
        entry<BoxData>(),
        entry<NG_C_Match4Data>(),
        entry<B_BlockerData>(),
        entry<B_BoxData>(),
        entry<B_Single_RetractorData>(),
        entry<B_Single_RetractorSourceData>(),
        entry<Cover_CollectorData>(),
        entry<GroupblockData>(),
        entry<Groupblock_ConveyorData>(),
        entry<Groupblock_DividedData>(),
        entry<GroupBlock_Stacked3Data>(),
        entry<GroupBlock_Stacked3SourceData>(),
        entry<InfectedData>(),
        entry<M_CollectorData>(),
        entry<BMCollectorData>(),
        entry<PMCollectorData>(),
        entry<P_Gen3_Match2Data>(),
        entry<CannonData>(),
        entry<Cannon_PData>(),
        entry<Cannon_RData>(),
        entry<P_Gen3_ChipData>(),
        entry<RetractorData>(),
        entry<RetractorSourceData>(),
        entry<Single_RetractorData>(),
        entry<Single_RetractorSourceData>(),
        entry<Match1Data>(),
        entry<Match2Data>(),
        entry<BS_Match2Data>(),
        entry<B_Match3Data>(),
        entry<Match2_RegenData>(),
        entry<OpenCloseItemData>(),
        entry<Genx_Undercollect1Data>(),
        entry<C_Match3Data>(),
        entry<LineCollectData>(),
        entry<Chip_BlockerData>(),
        entry<CoverData>(),
        entry<OverlayData>(),
        entry<CoverFixedLookingData>(),
        entry<Cover_CollectorFixedPartData>(),
        entry<IngredientTargetData>(),
        entry<RetractorUnderlayData>(),
        entry<SlotTagData>(),
        entry<SpreadData>(),
        entry<Undercollect1Data>(),
        entry<UnderCollect2Data>(),
        entry<GravitationData>(),
        entry<LevelMovementsData>(),
        entry<ColorCollectionGoalData>(),
        entry<ColoredCollectionGoalForCollectorItemData>(),
        entry<ContentCollectionGoalData>(),
        entry<ContentCollectionGoalForCollectorItemData>(),
        entry<DefaultChipGeneratorData>(),
        entry<ExtendedChipGeneratorData>(),
        entry<RealisticChipPhysicData>(),
        entry<StraightChipPhysicData>(),
        entry<ItemColorPaletteData>(),
        entry<PortalData>(),
        entry<ThrowingObjectBlockerData>(),
        entry<MatchThreeGameplayData>(),
    };
    return classes;
}

}  // namespace

// For LollipopBoosterData the short name is "LollipopBooster", giving
// "SO_LevelContentData_LollipopBooster". The views are turned into strings first because the
// result must own its text.
std::string LevelContentData::DefaultAssetName() const {
    return std::string(NamePrefix) + std::string(AssetShortName());
}

// The search covers the whole id, so "NULL", "NULL_1" and "X_NULL" all count as empty, while
// "null" does not.
bool LevelContentData::IsIDEmpty() const { return ID.empty() || ID.find("NULL") != std::string::npos; }

// The root table that the other records' tables inherit from, directly or through a parent. A
// change to these two names therefore touches the stored form of every record.
const platform::JsonFields<LevelContentData>& LevelContentData::jsonFields() {
    static const auto table = platform::JsonFields<LevelContentData>()
                                  .field("ID", &LevelContentData::ID)
                                  .field("BodyPrefabName", &LevelContentData::BodyPrefabName);
    return table;
}

// Compares names exactly, case included, and takes the first match in table order. Each call
// returns a new record with default values, owned by the caller alone.
std::shared_ptr<LevelContentData> CreateLevelContentData(std::string_view className) {
    for (const auto& recordClass : recordClasses()) {
        if (recordClass.name == className) {
            return recordClass.create();
        }
    }
    return nullptr;
}

// The lambda fills the list once, in the initialiser, so the vector can be const and be returned
// by reference. The views stay valid because they point at the classes' constants.
const std::vector<std::string_view>& LevelContentDataClassNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& recordClass : recordClasses()) {
            all.push_back(recordClass.name);
        }
        return all;
    }();
    return names;
}

}  // namespace ombrix::gameplay::match3::dataholders

namespace platform {

using ombrix::gameplay::match3::dataholders::LevelContentData;

// No record is stored as JSON null, which read() turns back into an empty pointer, so optional
// records survive the round trip.
void JsonCodec<std::shared_ptr<LevelContentData>>::write(const std::shared_ptr<LevelContentData>& record, Json& out) {
    if (!record) {
        out = nullptr;
        return;
    }
    // Starting from a new object drops whatever the output held before, so no old members mix with
    // the record's own.
    out = Json::object();
    out["$type"] = std::string(record->ClassName());
    record->WriteJson(out);
}

// Null gives an empty pointer and success. A value that is neither null nor an object fails and
// leaves the record as it was, while an unknown class fails and clears it. Callers should not
// assume that the old value survives a false result.
bool JsonCodec<std::shared_ptr<LevelContentData>>::read(const Json& in, std::shared_ptr<LevelContentData>& record,
                                                        JsonReadIssues* issues) {
    if (in.is_null()) {
        record.reset();
        return true;
    }
    if (!in.is_object()) {
        return false;
    }
    const auto type = in.find("$type");
    // Checks that "$type" is there and is a string before getting it, so a missing or numeric one
    // becomes an empty name and goes through the ordinary lookup.
    const std::string className = type != in.end() && type->is_string() ? type->get<std::string>() : std::string();
    auto fresh = ombrix::gameplay::match3::dataholders::CreateLevelContentData(className);
    if (!fresh) {
        Log::error("LevelContentData: no settings record class '" + className + "'");
        record.reset();
        return false;
    }
    // Reads into a new record, not the one passed in, so members absent from the JSON hold class
    // defaults and other owners of the old record see no change. Unsuitable members do not make
    // the read fail; they are reported only through issues.
    fresh->ReadJson(in, issues);
    record = std::move(fresh);
    return true;
}

}  // namespace platform
