/*
 * Builds the tables that tie JSON keys to members for the obstacle records with fields of their
 * own. On its first call a function asks the class named in inherit() for its table, which may in
 * turn ask its own parent, and then adds the keys of its class. BubblePlateData has no parent
 * record and starts from an empty table. Once built, a table is const and handed out by reference
 * to later callers. The tables therefore mirror the class tree, and a change of base class in the
 * header needs the same change in inherit() here.
 */
#include "match3/model/dataholders/ObstacleData.h"

#include "match3/model/level/Int2Json.h"

namespace ombrix::gameplay::match3::dataholders {

// The single blocks below and, through BigBlockData, the big ones start from this table, so a key
// added or renamed here changes them together.
const platform::JsonFields<BlockData>& BlockData::jsonFields() {
    // The parent's function runs inside this initializer. inherit() must name a parent and not the
    // class itself, because re-entering the initialization of a local static is undefined
    // behaviour.
    static const auto table = platform::JsonFields<BlockData>()
                                  .inherit(SlotContentData::jsonFields())
                                  .field("BlockingType", &BlockData::BlockingType);
    return table;
}

// BigBlockData declares no jsonFields(), so the call is resolved through its bases and brings in
// the BlockingType key.
const platform::JsonFields<BigSimpleBlockData>& BigSimpleBlockData::jsonFields() {
    static const auto table = platform::JsonFields<BigSimpleBlockData>()
                                  .inherit(BigBlockData::jsonFields())
                                  .field("DestroyableData", &BigSimpleBlockData::DestroyableData);
    return table;
}

// Names its direct parent although CustomBigSimpleBlockData declares no table. The lookup goes on
// to BigSimpleBlockData, and a table added to the middle class later would be picked up without an
// edit here.
const platform::JsonFields<Match10_B5_33Data>& Match10_B5_33Data::jsonFields() {
    static const auto table = platform::JsonFields<Match10_B5_33Data>()
                                  .inherit(CustomBigSimpleBlockData::jsonFields())
                                  .field("LayeredData", &Match10_B5_33Data::LayeredData);
    return table;
}

// Starts one level higher than Match10_B5_33Data, at BigSimpleBlockData, which matches its base in
// the header.
const platform::JsonFields<BS_Match6_22Data>& BS_Match6_22Data::jsonFields() {
    static const auto table = platform::JsonFields<BS_Match6_22Data>()
                                  .inherit(BigSimpleBlockData::jsonFields())
                                  .field("LayeredData", &BS_Match6_22Data::LayeredData);
    return table;
}

// Repeats the LayeredData key of its neighbours because the member is declared separately in these
// classes; BigSimpleBlockData has no such member for a shared entry to point at.
const platform::JsonFields<B_Match5_22Data>& B_Match5_22Data::jsonFields() {
    static const auto table = platform::JsonFields<B_Match5_22Data>()
                                  .inherit(BigSimpleBlockData::jsonFields())
                                  .field("LayeredData", &B_Match5_22Data::LayeredData);
    return table;
}

// Also the table found for BS_C_Match4_22Data and C_Match4_22Data, which derive from this class
// and declare none, so ChildIDs is a valid key for the three of them.
const platform::JsonFields<E_C_Match8_22Data>& E_C_Match8_22Data::jsonFields() {
    static const auto table = platform::JsonFields<E_C_Match8_22Data>()
                                  .inherit(BigSimpleBlockData::jsonFields())
                                  .field("LayeredData", &E_C_Match8_22Data::LayeredData)
                                  .field("ChildIDs", &E_C_Match8_22Data::ChildIDs);
    return table;
}

// Adds one list of strings and no LayeredData, so from BigSimpleBlockData it takes the destroyable
// settings but has no layer settings.
const platform::JsonFields<E_Collector_22Data>& E_Collector_22Data::jsonFields() {
    static const auto table =
        platform::JsonFields<E_Collector_22Data>()
            .inherit(BigSimpleBlockData::jsonFields())
            .field("CollectorItemGoalIconsForSimpleChips", &E_Collector_22Data::CollectorItemGoalIconsForSimpleChips);
    return table;
}

// Serves Gen4_Match2_22Data and Genx_Undercollect2_22Data as well, since they add no fields. A key
// meant for just one of them needs a table in that class.
const platform::JsonFields<Gen3_Linecollect_22Data>& Gen3_Linecollect_22Data::jsonFields() {
    static const auto table = platform::JsonFields<Gen3_Linecollect_22Data>()
                                  .inherit(BigSimpleBlockData::jsonFields())
                                  .field("LayeredData", &Gen3_Linecollect_22Data::LayeredData);
    return table;
}

const platform::JsonFields<Match12_22Data>& Match12_22Data::jsonFields() {
    static const auto table = platform::JsonFields<Match12_22Data>()
                                  .inherit(BigSimpleBlockData::jsonFields())
                                  .field("LayeredData", &Match12_22Data::LayeredData);
    return table;
}

// No inherit() call, because this is a plain struct and not a record. It describes one element of
// the Plates list in the next table.
const platform::JsonFields<BubblePlateData>& BubblePlateData::jsonFields() {
    static const auto table = platform::JsonFields<BubblePlateData>()
                                  .field("Offset", &BubblePlateData::Offset)
                                  .field("Layers", &BubblePlateData::Layers);
    return table;
}

// Has no LayeredData key: the layer count belongs to each plate. Plates with Layers 2 and 3, for
// example, keep their two counts side by side in the list.
const platform::JsonFields<S_Match2_22Data>& S_Match2_22Data::jsonFields() {
    static const auto table = platform::JsonFields<S_Match2_22Data>()
                                  .inherit(BigSimpleBlockData::jsonFields())
                                  .field("Plates", &S_Match2_22Data::Plates);
    return table;
}

// Starts from BlockData, which knows neither sub-record, so both keys are added here.
// NG_C_Match4Data then receives them by inheriting this table.
const platform::JsonFields<BoxData>& BoxData::jsonFields() {
    static const auto table = platform::JsonFields<BoxData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &BoxData::DestroyableData)
                                  .field("LayeredData", &BoxData::LayeredData);
    return table;
}

// Adds just the child list; repeating DestroyableData or LayeredData here would enter a key that
// the BoxData table already brings.
const platform::JsonFields<NG_C_Match4Data>& NG_C_Match4Data::jsonFields() {
    static const auto table = platform::JsonFields<NG_C_Match4Data>()
                                  .inherit(BoxData::jsonFields())
                                  .field("ChildIDs", &NG_C_Match4Data::ChildIDs);
    return table;
}

// Lists the same two keys as BoxData, yet the member pointers belong to another class, so the two
// tables are not interchangeable.
const platform::JsonFields<B_BlockerData>& B_BlockerData::jsonFields() {
    static const auto table = platform::JsonFields<B_BlockerData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &B_BlockerData::DestroyableData)
                                  .field("LayeredData", &B_BlockerData::LayeredData);
    return table;
}

// Starts from BlockData and not from BoxData, in spite of the similar names, so a key added to the
// BoxData table does not arrive here.
const platform::JsonFields<B_BoxData>& B_BoxData::jsonFields() {
    static const auto table = platform::JsonFields<B_BoxData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &B_BoxData::DestroyableData)
                                  .field("LayeredData", &B_BoxData::LayeredData);
    return table;
}

const platform::JsonFields<B_Single_RetractorData>& B_Single_RetractorData::jsonFields() {
    static const auto table = platform::JsonFields<B_Single_RetractorData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &B_Single_RetractorData::DestroyableData);
    return table;
}

// The source record is a sibling of B_Single_RetractorData, not a child. That is why
// DestroyableData is entered again next to the haptic key.
const platform::JsonFields<B_Single_RetractorSourceData>& B_Single_RetractorSourceData::jsonFields() {
    static const auto table = platform::JsonFields<B_Single_RetractorSourceData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &B_Single_RetractorSourceData::DestroyableData)
                                  .field("SpecialHapticData", &B_Single_RetractorSourceData::SpecialHapticData);
    return table;
}

// DestroyableData is an ordinary member for this table; mapping it does not depend on which
// interfaces the class lists as bases.
const platform::JsonFields<Cover_CollectorData>& Cover_CollectorData::jsonFields() {
    static const auto table = platform::JsonFields<Cover_CollectorData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &Cover_CollectorData::DestroyableData);
    return table;
}

const platform::JsonFields<GroupblockData>& GroupblockData::jsonFields() {
    static const auto table = platform::JsonFields<GroupblockData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &GroupblockData::DestroyableData)
                                  .field("LayeredData", &GroupblockData::LayeredData);
    return table;
}

// Mirrors the GroupblockData table without inheriting it, so a key wanted in both has to be added
// twice.
const platform::JsonFields<Groupblock_ConveyorData>& Groupblock_ConveyorData::jsonFields() {
    static const auto table = platform::JsonFields<Groupblock_ConveyorData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &Groupblock_ConveyorData::DestroyableData)
                                  .field("LayeredData", &Groupblock_ConveyorData::LayeredData);
    return table;
}

// The one of the three Groupblock tables without a LayeredData key, in step with its class, which
// has no such member.
const platform::JsonFields<Groupblock_DividedData>& Groupblock_DividedData::jsonFields() {
    static const auto table = platform::JsonFields<Groupblock_DividedData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &Groupblock_DividedData::DestroyableData);
    return table;
}

const platform::JsonFields<GroupBlock_Stacked3Data>& GroupBlock_Stacked3Data::jsonFields() {
    static const auto table = platform::JsonFields<GroupBlock_Stacked3Data>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &GroupBlock_Stacked3Data::DestroyableData)
                                  .field("LayeredData", &GroupBlock_Stacked3Data::LayeredData);
    return table;
}

// Carries one key more than GroupBlock_Stacked3Data, the haptic settings, and restates the other
// two because both classes hang directly from BlockData.
const platform::JsonFields<GroupBlock_Stacked3SourceData>& GroupBlock_Stacked3SourceData::jsonFields() {
    static const auto table = platform::JsonFields<GroupBlock_Stacked3SourceData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &GroupBlock_Stacked3SourceData::DestroyableData)
                                  .field("LayeredData", &GroupBlock_Stacked3SourceData::LayeredData)
                                  .field("SpecialHapticData", &GroupBlock_Stacked3SourceData::SpecialHapticData);
    return table;
}

// Eating points at an object made together with the record, while DestroyableData starts null, so
// the two keys begin from different states.
const platform::JsonFields<InfectedData>& InfectedData::jsonFields() {
    static const auto table = platform::JsonFields<InfectedData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &InfectedData::DestroyableData)
                                  .field("Eating", &InfectedData::Eating);
    return table;
}

// BMCollectorData and PMCollectorData declare no table and reach this one, so their data uses the
// same keys.
const platform::JsonFields<M_CollectorData>& M_CollectorData::jsonFields() {
    static const auto table = platform::JsonFields<M_CollectorData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &M_CollectorData::DestroyableData);
    return table;
}

// Also used by P_Gen3_ChipData, CannonData and the two records below CannonData. Renaming one of
// these five keys therefore affects the data of five record types.
const platform::JsonFields<P_Gen3_Match2Data>& P_Gen3_Match2Data::jsonFields() {
    static const auto table = platform::JsonFields<P_Gen3_Match2Data>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &P_Gen3_Match2Data::DestroyableData)
                                  .field("NodeEffectPrefabName", &P_Gen3_Match2Data::NodeEffectPrefabName)
                                  .field("EmitCount", &P_Gen3_Match2Data::EmitCount)
                                  .field("ChargeSize", &P_Gen3_Match2Data::ChargeSize)
                                  .field("EmitContentID", &P_Gen3_Match2Data::EmitContentID);
    return table;
}

const platform::JsonFields<RetractorData>& RetractorData::jsonFields() {
    static const auto table = platform::JsonFields<RetractorData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &RetractorData::DestroyableData);
    return table;
}

// Together with the B_Single_Retractor and Single_Retractor pairs this follows one pattern: the
// plain record maps DestroyableData, and its source record maps SpecialHapticData too.
const platform::JsonFields<RetractorSourceData>& RetractorSourceData::jsonFields() {
    static const auto table = platform::JsonFields<RetractorSourceData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &RetractorSourceData::DestroyableData)
                                  .field("SpecialHapticData", &RetractorSourceData::SpecialHapticData);
    return table;
}

const platform::JsonFields<Single_RetractorData>& Single_RetractorData::jsonFields() {
    static const auto table = platform::JsonFields<Single_RetractorData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &Single_RetractorData::DestroyableData);
    return table;
}

// Shares no table with RetractorSourceData even though the keys match, so keep the source tables
// in step by hand.
const platform::JsonFields<Single_RetractorSourceData>& Single_RetractorSourceData::jsonFields() {
    static const auto table = platform::JsonFields<Single_RetractorSourceData>()
                                  .inherit(BlockData::jsonFields())
                                  .field("DestroyableData", &Single_RetractorSourceData::DestroyableData)
                                  .field("SpecialHapticData", &Single_RetractorSourceData::SpecialHapticData);
    return table;
}

// The first table here built on ChipData, so these obstacles take the chip keys and not the
// BlockingType key that BlockData adds.
const platform::JsonFields<Match1Data>& Match1Data::jsonFields() {
    static const auto table = platform::JsonFields<Match1Data>()
                                  .inherit(ChipData::jsonFields())
                                  .field("DestroyableData", &Match1Data::DestroyableData);
    return table;
}

// DestroyableData arrives through Match1Data, so just the layer key is new. BS_Match2Data and
// B_Match3Data use this table unchanged.
const platform::JsonFields<Match2Data>& Match2Data::jsonFields() {
    static const auto table = platform::JsonFields<Match2Data>()
                                  .inherit(Match1Data::jsonFields())
                                  .field("LayeredData", &Match2Data::LayeredData);
    return table;
}

// Inherits Match1Data and not Match2Data, so a key added to the Match2Data table does not reach
// this record.
const platform::JsonFields<Match2_RegenData>& Match2_RegenData::jsonFields() {
    static const auto table = platform::JsonFields<Match2_RegenData>()
                                  .inherit(Match1Data::jsonFields())
                                  .field("LayeredData", &Match2_RegenData::LayeredData);
    return table;
}

const platform::JsonFields<Genx_Undercollect1Data>& Genx_Undercollect1Data::jsonFields() {
    static const auto table = platform::JsonFields<Genx_Undercollect1Data>()
                                  .inherit(Match1Data::jsonFields())
                                  .field("LayeredData", &Genx_Undercollect1Data::LayeredData);
    return table;
}

// Goes straight to ChipData, skipping Match1Data, and so has to enter DestroyableData itself.
const platform::JsonFields<C_Match3Data>& C_Match3Data::jsonFields() {
    static const auto table = platform::JsonFields<C_Match3Data>()
                                  .inherit(ChipData::jsonFields())
                                  .field("DestroyableData", &C_Match3Data::DestroyableData)
                                  .field("LayeredData", &C_Match3Data::LayeredData);
    return table;
}

const platform::JsonFields<LineCollectData>& LineCollectData::jsonFields() {
    static const auto table = platform::JsonFields<LineCollectData>()
                                  .inherit(ChipData::jsonFields())
                                  .field("DestroyableData", &LineCollectData::DestroyableData);
    return table;
}

// SlotOverlayData declares no table, so the call is resolved through its bases towards
// SlotContentData, without passing BlockData.
const platform::JsonFields<Chip_BlockerData>& Chip_BlockerData::jsonFields() {
    static const auto table = platform::JsonFields<Chip_BlockerData>()
                                  .inherit(SlotOverlayData::jsonFields())
                                  .field("DestroyableData", &Chip_BlockerData::DestroyableData)
                                  .field("LayeredData", &Chip_BlockerData::LayeredData);
    return table;
}

const platform::JsonFields<CoverData>& CoverData::jsonFields() {
    static const auto table = platform::JsonFields<CoverData>()
                                  .inherit(SlotOverlayData::jsonFields())
                                  .field("DestroyableData", &CoverData::DestroyableData);
    return table;
}

// HitMask maps to a member of the HitReason type, not to a plain integer; its default is set in
// the header.
const platform::JsonFields<OverlayData>& OverlayData::jsonFields() {
    static const auto table = platform::JsonFields<OverlayData>()
                                  .inherit(SlotOverlayData::jsonFields())
                                  .field("DestroyableData", &OverlayData::DestroyableData)
                                  .field("HitMask", &OverlayData::HitMask);
    return table;
}

// From here on the tables start from SlotModifierData, which declares none of its own, so the
// lookup continues to its parent as it does for overlays.
const platform::JsonFields<CoverFixedLookingData>& CoverFixedLookingData::jsonFields() {
    static const auto table = platform::JsonFields<CoverFixedLookingData>()
                                  .inherit(SlotModifierData::jsonFields())
                                  .field("DestroyableData", &CoverFixedLookingData::DestroyableData);
    return table;
}

const platform::JsonFields<Cover_CollectorFixedPartData>& Cover_CollectorFixedPartData::jsonFields() {
    static const auto table = platform::JsonFields<Cover_CollectorFixedPartData>()
                                  .inherit(SlotModifierData::jsonFields())
                                  .field("DestroyableData", &Cover_CollectorFixedPartData::DestroyableData);
    return table;
}

const platform::JsonFields<RetractorUnderlayData>& RetractorUnderlayData::jsonFields() {
    static const auto table = platform::JsonFields<RetractorUnderlayData>()
                                  .inherit(SlotModifierData::jsonFields())
                                  .field("DestroyableData", &RetractorUnderlayData::DestroyableData);
    return table;
}

// The modifier with haptic settings; as with the source blocks, the key pairs with a
// HasSpecialHaptic base in the header.
const platform::JsonFields<SpreadData>& SpreadData::jsonFields() {
    static const auto table = platform::JsonFields<SpreadData>()
                                  .inherit(SlotModifierData::jsonFields())
                                  .field("DestroyableData", &SpreadData::DestroyableData)
                                  .field("SpecialHapticData", &SpreadData::SpecialHapticData);
    return table;
}

const platform::JsonFields<Undercollect1Data>& Undercollect1Data::jsonFields() {
    static const auto table = platform::JsonFields<Undercollect1Data>()
                                  .inherit(SlotModifierData::jsonFields())
                                  .field("DestroyableData", &Undercollect1Data::DestroyableData);
    return table;
}

// Not built on Undercollect1Data although the names run in sequence: DestroyableData is entered
// here again and LayeredData is added.
const platform::JsonFields<UnderCollect2Data>& UnderCollect2Data::jsonFields() {
    static const auto table = platform::JsonFields<UnderCollect2Data>()
                                  .inherit(SlotModifierData::jsonFields())
                                  .field("DestroyableData", &UnderCollect2Data::DestroyableData)
                                  .field("LayeredData", &UnderCollect2Data::LayeredData);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
