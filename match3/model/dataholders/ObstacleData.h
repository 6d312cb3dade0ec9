/*
 * Declares the obstacle settings as a tree of data-only records under four abstract branches:
 * blocks, big blocks within them, overlays and modifiers, plus a group built on ChipData. A record
 * gains fields from its parent and may add pointers to shared sub-records. The HasDestroyable,
 * HasLayered and HasSpecialHaptic bases appear beside those pointers and are passed on to child
 * classes. Where a class adds fields it also declares jsonFields(), which hides the parent's
 * function; being static, it is picked by the class named in the call and not by the object's real
 * type.
 */
#pragma once
// Settings of every obstacle kind: blocks (single and big), chip-like obstacles that fall
// and match, overlays over a slot's content and modifiers under it. A record that only inherits
// a sub-record also inherits the interface that exposes it.
#include <cstdint>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/hits/HitReason.h"
#include "match3/model/slots/BlockingType.h"

namespace ombrix::gameplay::match3::dataholders {

// Common parent of single and big blocks, and the place for a setting they should share. Overlays,
// modifiers and chip-like obstacles do not pass through it.
class BlockData : public AbstractRecord<BlockData, SlotContentData> {
public:
    static constexpr std::string_view Names = "Block";

    // From here on the plain name BlockingType means this member within the class, which is why
    // the enum is spelled with match3::.
    match3::BlockingType BlockingType = match3::BlockingType::Obstacle;

    static const platform::JsonFields<BlockData>& jsonFields();
};

// Adds no field; it lets code tell big blocks from single ones by type while still treating both
// as BlockData.
class BigBlockData : public AbstractRecord<BigBlockData, BlockData> {
public:
    static constexpr std::string_view Names = "BigBlock";
};

// Derives from SlotContentData directly, so an overlay has no BlockingType member from BlockData.
class SlotOverlayData : public AbstractRecord<SlotOverlayData, SlotContentData> {
public:
    static constexpr std::string_view Names = "SlotOverlay";
};

// Parallel to SlotOverlayData and equally without fields. The two stay separate types, so a
// function for modifiers cannot be handed an overlay by mistake.
class SlotModifierData : public AbstractRecord<SlotModifierData, SlotContentData> {
public:
    static constexpr std::string_view Names = "SlotModifier";
};

// Passes both the DestroyableData member and its interface on to the big blocks below, which is
// why none of them lists HasDestroyable again.
class BigSimpleBlockData : public ConcreteRecord<BigSimpleBlockData, BigBlockData>,
                           public HasDestroyable<BigSimpleBlockData> {
public:
    static constexpr std::string_view Class = "BigSimpleBlockData";
    static constexpr std::string_view Names = "BigSimpleBlock";
    static constexpr std::string_view Asset = "BigSimpleBlock";

    // Starts null, unlike members set with make_shared, so check it before following it. The
    // dataholders:: prefix is needed because the member has the same name as its type.
    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<BigSimpleBlockData>& jsonFields();
};

// An empty step between BigSimpleBlockData and two of its descendants, so those two can be
// recognized as custom blocks by type.
class CustomBigSimpleBlockData : public ConcreteRecord<CustomBigSimpleBlockData, BigSimpleBlockData> {
public:
    static constexpr std::string_view Class = "CustomBigSimpleBlockData";
    static constexpr std::string_view Names = "CustomBigSimpleBlock";
    static constexpr std::string_view Asset = "CustomBigSimpleBlock";
};

class E_Collector_21Data : public ConcreteRecord<E_Collector_21Data, CustomBigSimpleBlockData> {
public:
    static constexpr std::string_view Class = "E_Collector_21Data";
    static constexpr std::string_view Names = "E_Collector_21";
    static constexpr std::string_view Asset = "E_Collector_21";
};

// Ends up with two sub-records: DestroyableData from BigSimpleBlockData and LayeredData from here.
// Declaring DestroyableData again would create a second pointer that hides the first.
class Match10_B5_33Data : public ConcreteRecord<Match10_B5_33Data, CustomBigSimpleBlockData>,
                          public HasLayered<Match10_B5_33Data> {
public:
    static constexpr std::string_view Class = "Match10_B5_33Data";
    static constexpr std::string_view Names = "Match10_B5_33";
    static constexpr std::string_view Asset = "Match10_B5_33";

    // Null until assigned, like the destroyable pointer, and independent of it: one can be set
    // while the other is not.
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<Match10_B5_33Data>& jsonFields();
};

// Hangs from BigSimpleBlockData itself, so a check for CustomBigSimpleBlockData does not match it
// although it has the same two sub-records as Match10_B5_33Data.
class BS_Match6_22Data : public ConcreteRecord<BS_Match6_22Data, BigSimpleBlockData>,
                         public HasLayered<BS_Match6_22Data> {
public:
    static constexpr std::string_view Class = "BS_Match6_22Data";
    static constexpr std::string_view Names = "BS_Match6_22";
    static constexpr std::string_view Asset = "BS_Match6_22";

    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<BS_Match6_22Data>& jsonFields();
};

// HasLayered takes the class itself as its argument. HasLayered<B_Match5_22Data> and
// HasLayered<BS_Match6_22Data> are therefore different types, and a copied class header must have
// the argument changed too.
class B_Match5_22Data : public ConcreteRecord<B_Match5_22Data, BigSimpleBlockData>, public HasLayered<B_Match5_22Data> {
public:
    static constexpr std::string_view Class = "B_Match5_22Data";
    static constexpr std::string_view Names = "B_Match5_22";
    static constexpr std::string_view Asset = "B_Match5_22";

    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<B_Match5_22Data>& jsonFields();
};

// Layered like its neighbours, with a child list on top. The list and the layer settings are
// separate members, and nothing in this record ties their sizes together.
class E_C_Match8_22Data : public ConcreteRecord<E_C_Match8_22Data, BigSimpleBlockData>,
                          public HasLayered<E_C_Match8_22Data> {
public:
    static constexpr std::string_view Class = "E_C_Match8_22Data";
    static constexpr std::string_view Names = "E_C_Match8_22";
    static constexpr std::string_view Asset = "E_C_Match8_22";

    std::shared_ptr<dataholders::LayeredData> LayeredData;
    // The colour ids of the children, in order, for a board whose items have no bodies to carry
    // them; a body that brings children of its own is read instead.
    std::vector<int32_t> ChildIDs;

    static const platform::JsonFields<E_C_Match8_22Data>& jsonFields();
};

// Takes ChildIDs, LayeredData and DestroyableData from above and differs from its parent just by
// type and texts. A check for E_C_Match8_22Data matches it too, so test the narrower type first.
class BS_C_Match4_22Data : public ConcreteRecord<BS_C_Match4_22Data, E_C_Match8_22Data> {
public:
    static constexpr std::string_view Class = "BS_C_Match4_22Data";
    static constexpr std::string_view Names = "BS_C_Match4_22";
    static constexpr std::string_view Asset = "BS_C_Match4_22";
};

// A sibling of BS_C_Match4_22Data under the same parent, so neither is accepted where the other is
// required.
class C_Match4_22Data : public ConcreteRecord<C_Match4_22Data, E_C_Match8_22Data> {
public:
    static constexpr std::string_view Class = "C_Match4_22Data";
    static constexpr std::string_view Names = "C_Match4_22";
    static constexpr std::string_view Asset = "C_Match4_22";
};

// Derives from BigSimpleBlockData, whereas E_Collector_21Data derives from the custom branch. The
// icon list is therefore not available on the other collector.
class E_Collector_22Data : public ConcreteRecord<E_Collector_22Data, BigSimpleBlockData> {
public:
    static constexpr std::string_view Class = "E_Collector_22Data";
    static constexpr std::string_view Names = "E_Collector_22";
    static constexpr std::string_view Asset = "E_Collector_22";

    // Empty by default, so code that picks an icon by position needs a bounds check first.
    std::vector<std::string> CollectorItemGoalIconsForSimpleChips;

    static const platform::JsonFields<E_Collector_22Data>& jsonFields();
};

// Parent of two further records, which receive its layer settings and the
// HasLayered<Gen3_Linecollect_22Data> interface. On them the interface still carries this class as
// its argument.
class Gen3_Linecollect_22Data : public ConcreteRecord<Gen3_Linecollect_22Data, BigSimpleBlockData>,
                                public HasLayered<Gen3_Linecollect_22Data> {
public:
    static constexpr std::string_view Class = "Gen3_Linecollect_22Data";
    static constexpr std::string_view Names = "Gen3_Linecollect_22";
    static constexpr std::string_view Asset = "Gen3_Linecollect_22";

    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<Gen3_Linecollect_22Data>& jsonFields();
};

// Repeats the three texts because without them a lookup such as Gen4_Match2_22Data::Asset would
// compile and yield the parent's text.
class Gen4_Match2_22Data : public ConcreteRecord<Gen4_Match2_22Data, Gen3_Linecollect_22Data> {
public:
    static constexpr std::string_view Class = "Gen4_Match2_22Data";
    static constexpr std::string_view Names = "Gen4_Match2_22";
    static constexpr std::string_view Asset = "Gen4_Match2_22";
};

// Shares no type with Genx_Undercollect1Data beyond the common slot content roots: this one is a
// big block, the other is built on ChipData.
class Genx_Undercollect2_22Data : public ConcreteRecord<Genx_Undercollect2_22Data, Gen3_Linecollect_22Data> {
public:
    static constexpr std::string_view Class = "Genx_Undercollect2_22Data";
    static constexpr std::string_view Names = "Genx_Undercollect2_22";
    static constexpr std::string_view Asset = "Genx_Undercollect2_22";
};

// Same members as B_Match5_22Data, but unrelated to it except through BigSimpleBlockData, so
// changes to one do not carry over.
class Match12_22Data : public ConcreteRecord<Match12_22Data, BigSimpleBlockData>, public HasLayered<Match12_22Data> {
public:
    static constexpr std::string_view Class = "Match12_22Data";
    static constexpr std::string_view Names = "Match12_22";
    static constexpr std::string_view Asset = "Match12_22";

    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<Match12_22Data>& jsonFields();
};

// One plate of the bubble-plate block: its offset from the block's anchor and its layers.
struct BubblePlateData {
    int2 Offset;
    // A default-built plate has 2 layers, so a list of three such plates adds up to 3 x 2 = 6.
    int32_t Layers = 2;

    static const platform::JsonFields<BubblePlateData>& jsonFields();
};

// Has no LayeredData member and no HasLayered base, so code looking for layers through that
// interface will not find them; they are counted per plate.
class S_Match2_22Data : public ConcreteRecord<S_Match2_22Data, BigSimpleBlockData> {
public:
    static constexpr std::string_view Class = "S_Match2_22Data";
    static constexpr std::string_view Names = "S_Match2_22";
    static constexpr std::string_view Asset = "S_Match2_22";

    // The plates, for a board whose items have no bodies to carry them; a body that brings
    // plates of its own is read instead.
    std::vector<BubblePlateData> Plates;

    static const platform::JsonFields<S_Match2_22Data>& jsonFields();
};

// Takes both interfaces at once because BlockData supplies neither. Big blocks get the destroyable
// half from BigSimpleBlockData instead.
class BoxData : public ConcreteRecord<BoxData, BlockData>, public HasDestroyable<BoxData>, public HasLayered<BoxData> {
public:
    static constexpr std::string_view Class = "BoxData";
    static constexpr std::string_view Names = "Box";
    static constexpr std::string_view Asset = "Box";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<BoxData>& jsonFields();
};

// A BoxData in type, so code written for boxes accepts it, with both sub-records and both
// interfaces included.
class NG_C_Match4Data : public ConcreteRecord<NG_C_Match4Data, BoxData> {
public:
    static constexpr std::string_view Class = "NG_C_Match4Data";
    static constexpr std::string_view Names = "NG_C_Match4";
    static constexpr std::string_view Asset = "NG_C_Match4";

    // As the dynamite box's: the children of an item whose body brings none.
    std::vector<int32_t> ChildIDs;

    static const platform::JsonFields<NG_C_Match4Data>& jsonFields();
};

// Has the same shape as BoxData without deriving from it, so box handling does not apply to it
// automatically.
class B_BlockerData : public ConcreteRecord<B_BlockerData, BlockData>,
                      public HasDestroyable<B_BlockerData>,
                      public HasLayered<B_BlockerData> {
public:
    static constexpr std::string_view Class = "B_BlockerData";
    static constexpr std::string_view Names = "B_Blocker";
    static constexpr std::string_view Asset = "B_Blocker";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<B_BlockerData>& jsonFields();
};

// Another sibling of BoxData. Turning it into a child would need its two pointers removed as well,
// or they would hide the inherited ones.
class B_BoxData : public ConcreteRecord<B_BoxData, BlockData>,
                  public HasDestroyable<B_BoxData>,
                  public HasLayered<B_BoxData> {
public:
    static constexpr std::string_view Class = "B_BoxData";
    static constexpr std::string_view Names = "B_Box";
    static constexpr std::string_view Asset = "B_Box";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<B_BoxData>& jsonFields();
};

// Destroyable but not layered, so there is no LayeredData here to ask for.
class B_Single_RetractorData : public ConcreteRecord<B_Single_RetractorData, BlockData>,
                               public HasDestroyable<B_Single_RetractorData> {
public:
    static constexpr std::string_view Class = "B_Single_RetractorData";
    static constexpr std::string_view Names = "B_Single_Retractor";
    static constexpr std::string_view Asset = "B_Single_Retractor";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<B_Single_RetractorData>& jsonFields();
};

// Stands next to B_Single_RetractorData under BlockData. A cast from one to the other fails, and
// their common part is reached through BlockData.
class B_Single_RetractorSourceData : public ConcreteRecord<B_Single_RetractorSourceData, BlockData>,
                                     public HasDestroyable<B_Single_RetractorSourceData>,
                                     public HasSpecialHaptic<B_Single_RetractorSourceData> {
public:
    static constexpr std::string_view Class = "B_Single_RetractorSourceData";
    static constexpr std::string_view Names = "B_Single_RetractorSource";
    // Differs from the Names text, so the asset name cannot be worked out from the record name;
    // look it up through this constant.
    static constexpr std::string_view Asset = "SingleRetractorBoosterSource";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    // Separate from DestroyableData and also null at first, so the presence of one says nothing
    // about the other.
    std::shared_ptr<dataholders::SpecialHapticData> SpecialHapticData;

    static const platform::JsonFields<B_Single_RetractorSourceData>& jsonFields();
};

// Holds its DestroyableData as a plain member and does not name HasDestroyable among its bases, so
// reach the settings through this class.
class Cover_CollectorData : public ConcreteRecord<Cover_CollectorData, BlockData> {
public:
    static constexpr std::string_view Class = "Cover_CollectorData";
    static constexpr std::string_view Names = "Cover_Collector";
    static constexpr std::string_view Asset = "Cover_Collector";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<Cover_CollectorData>& jsonFields();
};

// Matches the other two Groupblock records in name but is not their base: the three are siblings
// under BlockData.
class GroupblockData : public ConcreteRecord<GroupblockData, BlockData>,
                       public HasDestroyable<GroupblockData>,
                       public HasLayered<GroupblockData> {
public:
    static constexpr std::string_view Class = "GroupblockData";
    static constexpr std::string_view Names = "Groupblock";
    static constexpr std::string_view Asset = "Groupblock";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<GroupblockData>& jsonFields();
};

// The interface arguments name this class, so HasLayered<GroupblockData> is not among its bases
// although the members are the same.
class Groupblock_ConveyorData : public ConcreteRecord<Groupblock_ConveyorData, BlockData>,
                                public HasDestroyable<Groupblock_ConveyorData>,
                                public HasLayered<Groupblock_ConveyorData> {
public:
    static constexpr std::string_view Class = "Groupblock_ConveyorData";
    static constexpr std::string_view Names = "Groupblock_Conveyor";
    static constexpr std::string_view Asset = "Groupblock_Conveyor";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<Groupblock_ConveyorData>& jsonFields();
};

// Has one sub-record where its two siblings have two. As in Cover_CollectorData, it is a plain
// member with no HasDestroyable in the base list.
class Groupblock_DividedData : public ConcreteRecord<Groupblock_DividedData, BlockData> {
public:
    static constexpr std::string_view Class = "Groupblock_DividedData";
    static constexpr std::string_view Names = "Groupblock_Divided";
    static constexpr std::string_view Asset = "Groupblock_Divided";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<Groupblock_DividedData>& jsonFields();
};

// Spelled with a capital B in GroupBlock, unlike the Groupblock records above. The difference is
// also in the quoted texts, and string comparison is case-sensitive.
class GroupBlock_Stacked3Data : public ConcreteRecord<GroupBlock_Stacked3Data, BlockData>,
                                public HasDestroyable<GroupBlock_Stacked3Data>,
                                public HasLayered<GroupBlock_Stacked3Data> {
public:
    static constexpr std::string_view Class = "GroupBlock_Stacked3Data";
    static constexpr std::string_view Names = "GroupBlock_Stacked3";
    // Bears no likeness to the Class or Names text, so searching for the record by its asset name
    // leads just to this line.
    static constexpr std::string_view Asset = "PlanePotChild";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<GroupBlock_Stacked3Data>& jsonFields();
};

// The single record here with all three interfaces, and so with three pointers that can each be
// null.
class GroupBlock_Stacked3SourceData : public ConcreteRecord<GroupBlock_Stacked3SourceData, BlockData>,
                                      public HasDestroyable<GroupBlock_Stacked3SourceData>,
                                      public HasLayered<GroupBlock_Stacked3SourceData>,
                                      public HasSpecialHaptic<GroupBlock_Stacked3SourceData> {
public:
    static constexpr std::string_view Class = "GroupBlock_Stacked3SourceData";
    static constexpr std::string_view Names = "GroupBlock_Stacked3Source";
    static constexpr std::string_view Asset = "GroupBlock_Stacked3Source";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;
    std::shared_ptr<dataholders::SpecialHapticData> SpecialHapticData;

    static const platform::JsonFields<GroupBlock_Stacked3SourceData>& jsonFields();
};

// Mixes two kinds of pointer: DestroyableData has to be assigned before use, while Eating is
// usable from construction.
class InfectedData : public ConcreteRecord<InfectedData, BlockData>, public HasDestroyable<InfectedData> {
public:
    static constexpr std::string_view Class = "InfectedData";
    static constexpr std::string_view Names = "Infected";
    static constexpr std::string_view Asset = "Infected";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    // A new object is made for each record, so editing one record's values does not touch
    // another's. Assigning null later would break code that relies on it being set.
    std::shared_ptr<dataholders::ExplosionParametersData> Eating =
        std::make_shared<dataholders::ExplosionParametersData>();

    static const platform::JsonFields<InfectedData>& jsonFields();
};

// Parent of the two collectors below, which use its destroyable settings and interface as they
// are.
class M_CollectorData : public ConcreteRecord<M_CollectorData, BlockData>, public HasDestroyable<M_CollectorData> {
public:
    static constexpr std::string_view Class = "M_CollectorData";
    static constexpr std::string_view Names = "M_Collector";
    static constexpr std::string_view Asset = "M_Collector";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<M_CollectorData>& jsonFields();
};

// Its asset name drops the M found in Class and Names, so take the three texts from the constants
// and do not build one from another.
class BMCollectorData : public ConcreteRecord<BMCollectorData, M_CollectorData> {
public:
    static constexpr std::string_view Class = "BMCollectorData";
    static constexpr std::string_view Names = "BMCollector";
    static constexpr std::string_view Asset = "B_Collector";
};

// Parallel to BMCollectorData in fields and in how its asset name is formed; the type is what
// separates the two.
class PMCollectorData : public ConcreteRecord<PMCollectorData, M_CollectorData> {
public:
    static constexpr std::string_view Class = "PMCollectorData";
    static constexpr std::string_view Names = "PMCollector";
    static constexpr std::string_view Asset = "P_Collector";
};

// Root of a small family that reaches two levels further down, so a changed default here also
// changes the cannons and the chip variant.
class P_Gen3_Match2Data : public ConcreteRecord<P_Gen3_Match2Data, BlockData>,
                          public HasDestroyable<P_Gen3_Match2Data> {
public:
    static constexpr std::string_view Class = "P_Gen3_Match2Data";
    static constexpr std::string_view Names = "P_Gen3_Match2";
    static constexpr std::string_view Asset = "P_Gen3_Match2";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::string NodeEffectPrefabName;
    // EmitCount and ChargeSize both start at 3 but are separate members; raising one to 5 leaves
    // the other at 3.
    int32_t EmitCount = 3;
    int32_t ChargeSize = 3;
    // Refers to other content by its text id and not by pointer. It starts empty, so test for that
    // before looking anything up.
    std::string EmitContentID;

    static const platform::JsonFields<P_Gen3_Match2Data>& jsonFields();
};

// The first record here whose Names text is not the class name without Data: Class gives
// CannonData, while Names and Asset give Cannon_B.
class CannonData : public ConcreteRecord<CannonData, P_Gen3_Match2Data> {
public:
    static constexpr std::string_view Class = "CannonData";
    static constexpr std::string_view Names = "Cannon_B";
    static constexpr std::string_view Asset = "Cannon_B";
};

// A child of CannonData, which makes it a P_Gen3_Match2Data as well. Its three texts all differ:
// Cannon_PData, CannonBP and Cannon_P.
class Cannon_PData : public ConcreteRecord<Cannon_PData, CannonData> {
public:
    static constexpr std::string_view Class = "Cannon_PData";
    static constexpr std::string_view Names = "CannonBP";
    static constexpr std::string_view Asset = "Cannon_P";
};

// Follows the pattern of Cannon_PData. If Asset were left out, the lookup would fall back to
// Cannon_B from CannonData without an error.
class Cannon_RData : public ConcreteRecord<Cannon_RData, CannonData> {
public:
    static constexpr std::string_view Class = "Cannon_RData";
    static constexpr std::string_view Names = "CannonBR";
    static constexpr std::string_view Asset = "Cannon_R";
};

// Despite the word Chip in its name it descends from BlockData through its parent, and not from
// ChipData.
class P_Gen3_ChipData : public ConcreteRecord<P_Gen3_ChipData, P_Gen3_Match2Data> {
public:
    static constexpr std::string_view Class = "P_Gen3_ChipData";
    static constexpr std::string_view Names = "P_Gen3_Chip";
    static constexpr std::string_view Asset = "P_Gen3_Chip";
};

// The plain half of a pair: destroyable settings and nothing more. The haptic settings are on
// RetractorSourceData.
class RetractorData : public ConcreteRecord<RetractorData, BlockData>, public HasDestroyable<RetractorData> {
public:
    static constexpr std::string_view Class = "RetractorData";
    static constexpr std::string_view Names = "Retractor";
    static constexpr std::string_view Asset = "Retractor";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<RetractorData>& jsonFields();
};

// Repeats the destroyable member of RetractorData because the two are siblings; a function that
// needs both kinds has to accept BlockData.
class RetractorSourceData : public ConcreteRecord<RetractorSourceData, BlockData>,
                            public HasDestroyable<RetractorSourceData>,
                            public HasSpecialHaptic<RetractorSourceData> {
public:
    static constexpr std::string_view Class = "RetractorSourceData";
    static constexpr std::string_view Names = "RetractorSource";
    static constexpr std::string_view Asset = "RetractorSource";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::SpecialHapticData> SpecialHapticData;

    static const platform::JsonFields<RetractorSourceData>& jsonFields();
};

// Has the members of RetractorData but no inheritance link to it, so a type check for
// RetractorData does not match.
class Single_RetractorData : public ConcreteRecord<Single_RetractorData, BlockData>,
                             public HasDestroyable<Single_RetractorData> {
public:
    static constexpr std::string_view Class = "Single_RetractorData";
    static constexpr std::string_view Names = "Single_Retractor";
    static constexpr std::string_view Asset = "Single_Retractor";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<Single_RetractorData>& jsonFields();
};

// Its asset name follows the Names text, unlike that of B_Single_RetractorSourceData, so the two
// are not formed by one rule.
class Single_RetractorSourceData : public ConcreteRecord<Single_RetractorSourceData, BlockData>,
                                   public HasDestroyable<Single_RetractorSourceData>,
                                   public HasSpecialHaptic<Single_RetractorSourceData> {
public:
    static constexpr std::string_view Class = "Single_RetractorSourceData";
    static constexpr std::string_view Names = "Single_RetractorSource";
    static constexpr std::string_view Asset = "Single_RetractorSource";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::SpecialHapticData> SpecialHapticData;

    static const platform::JsonFields<Single_RetractorSourceData>& jsonFields();
};

// Base of the chip-like obstacles that share one set of destroyable settings. Being a ChipData, it
// is not accepted by code that expects a BlockData.
class Match1Data : public ConcreteRecord<Match1Data, ChipData>, public HasDestroyable<Match1Data> {
public:
    static constexpr std::string_view Class = "Match1Data";
    static constexpr std::string_view Names = "Match1";
    static constexpr std::string_view Asset = "Match1";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<Match1Data>& jsonFields();
};

// Adds layers to Match1Data and keeps the inherited DestroyableData, so both interfaces are
// present, the destroyable one with Match1Data as its argument.
class Match2Data : public ConcreteRecord<Match2Data, Match1Data>, public HasLayered<Match2Data> {
public:
    static constexpr std::string_view Class = "Match2Data";
    static constexpr std::string_view Names = "Match2";
    static constexpr std::string_view Asset = "Match2";

    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<Match2Data>& jsonFields();
};

// An unchanged Match2Data with its own type and texts; new fields placed in Match2Data reach it
// and B_Match3Data together.
class BS_Match2Data : public ConcreteRecord<BS_Match2Data, Match2Data> {
public:
    static constexpr std::string_view Class = "BS_Match2Data";
    static constexpr std::string_view Names = "BS_Match2";
    static constexpr std::string_view Asset = "BS_Match2";
};

class B_Match3Data : public ConcreteRecord<B_Match3Data, Match2Data> {
public:
    static constexpr std::string_view Class = "B_Match3Data";
    static constexpr std::string_view Names = "B_Match3";
    static constexpr std::string_view Asset = "B_Match3";
};

// Branches off at Match1Data, so it is not a Match2Data although both have layers. Code for
// layered obstacles should go by the layer settings and not by that class.
class Match2_RegenData : public ConcreteRecord<Match2_RegenData, Match1Data>, public HasLayered<Match2_RegenData> {
public:
    static constexpr std::string_view Class = "Match2_RegenData";
    static constexpr std::string_view Names = "Match2_Regen";
    static constexpr std::string_view Asset = "Match2_Regen";

    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<Match2_RegenData>& jsonFields();
};

// Stays without layer settings because Match1Data has none. This is also why LayeredData is
// declared in the layered siblings and not moved up.
class OpenCloseItemData : public ConcreteRecord<OpenCloseItemData, Match1Data> {
public:
    static constexpr std::string_view Class = "OpenCloseItemData";
    static constexpr std::string_view Names = "OpenCloseItem";
    static constexpr std::string_view Asset = "OpenCloseItem";
};

class Genx_Undercollect1Data : public ConcreteRecord<Genx_Undercollect1Data, Match1Data>,
                               public HasLayered<Genx_Undercollect1Data> {
public:
    static constexpr std::string_view Class = "Genx_Undercollect1Data";
    static constexpr std::string_view Names = "Genx_Undercollect1";
    static constexpr std::string_view Asset = "Genx_Undercollect1";

    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<Genx_Undercollect1Data>& jsonFields();
};

// Skips Match1Data and derives from ChipData, so it declares both sub-records and is missed by a
// check for Match1Data.
class C_Match3Data : public ConcreteRecord<C_Match3Data, ChipData>,
                     public HasDestroyable<C_Match3Data>,
                     public HasLayered<C_Match3Data> {
public:
    static constexpr std::string_view Class = "C_Match3Data";
    static constexpr std::string_view Names = "C_Match3";
    static constexpr std::string_view Asset = "C_Match3";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<C_Match3Data>& jsonFields();
};

// Has the same single sub-record as Match1Data but is a separate branch of ChipData, so the two
// cannot stand in for each other.
class LineCollectData : public ConcreteRecord<LineCollectData, ChipData>, public HasDestroyable<LineCollectData> {
public:
    static constexpr std::string_view Class = "LineCollectData";
    static constexpr std::string_view Names = "LineCollect";
    static constexpr std::string_view Asset = "LineCollect";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<LineCollectData>& jsonFields();
};

// The overlay with layers; the other two overlays have destroyable settings alone.
class Chip_BlockerData : public ConcreteRecord<Chip_BlockerData, SlotOverlayData>,
                         public HasDestroyable<Chip_BlockerData>,
                         public HasLayered<Chip_BlockerData> {
public:
    static constexpr std::string_view Class = "Chip_BlockerData";
    static constexpr std::string_view Names = "Chip_Blocker";
    static constexpr std::string_view Asset = "Chip_Blocker";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<Chip_BlockerData>& jsonFields();
};

// Shares no parent with Cover_CollectorData below SlotContentData: this is an overlay, that one is
// a block.
class CoverData : public ConcreteRecord<CoverData, SlotOverlayData>, public HasDestroyable<CoverData> {
public:
    static constexpr std::string_view Class = "CoverData";
    static constexpr std::string_view Names = "Cover";
    static constexpr std::string_view Asset = "Cover";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<CoverData>& jsonFields();
};

class OverlayData : public ConcreteRecord<OverlayData, SlotOverlayData>, public HasDestroyable<OverlayData> {
public:
    static constexpr std::string_view Class = "OverlayData";
    static constexpr std::string_view Names = "Overlay";
    static constexpr std::string_view Asset = "Overlay";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    // Minus one has each bit set in two's complement, so as a mask it lets any reason bit through:
    // 4 & -1 is 4. Narrowing it means listing the wanted bits.
    match3::HitReason HitMask = static_cast<match3::HitReason>(-1);

    static const platform::JsonFields<OverlayData>& jsonFields();
};

// A modifier, while CoverData is an overlay, so the similar names do not make them the same kind
// of slot content.
class CoverFixedLookingData : public ConcreteRecord<CoverFixedLookingData, SlotModifierData>,
                              public HasDestroyable<CoverFixedLookingData> {
public:
    static constexpr std::string_view Class = "CoverFixedLookingData";
    static constexpr std::string_view Names = "CoverFixedLooking";
    static constexpr std::string_view Asset = "CoverFixedLooking";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<CoverFixedLookingData>& jsonFields();
};

// Unlike Cover_CollectorData, which is a block, this belongs to the modifiers and does list
// HasDestroyable as a base.
class Cover_CollectorFixedPartData : public ConcreteRecord<Cover_CollectorFixedPartData, SlotModifierData>,
                                     public HasDestroyable<Cover_CollectorFixedPartData> {
public:
    static constexpr std::string_view Class = "Cover_CollectorFixedPartData";
    static constexpr std::string_view Names = "Cover_CollectorFixedPart";
    // Another asset name unrelated to the class name, so renaming the class should leave this text
    // as it is.
    static constexpr std::string_view Asset = "CurtainFixedPart";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<Cover_CollectorFixedPartData>& jsonFields();
};

// Names and Asset agree with each other but not with Class, so a search by either text will not
// turn up the class name. It adds no sub-records.
class IngredientTargetData : public ConcreteRecord<IngredientTargetData, SlotModifierData> {
public:
    static constexpr std::string_view Class = "IngredientTargetData";
    static constexpr std::string_view Names = "Exit_LineCollect";
    static constexpr std::string_view Asset = "Exit_LineCollect";
};

// Belongs to the modifier branch, so it has no BlockingType from BlockData, in contrast to
// RetractorData.
class RetractorUnderlayData : public ConcreteRecord<RetractorUnderlayData, SlotModifierData>,
                              public HasDestroyable<RetractorUnderlayData> {
public:
    static constexpr std::string_view Class = "RetractorUnderlayData";
    static constexpr std::string_view Names = "RetractorUnderlay";
    static constexpr std::string_view Asset = "RetractorUnderlay";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<RetractorUnderlayData>& jsonFields();
};

// Adds no field and no interface, so what it brings beyond SlotModifierData is its type and texts.
class SlotTagData : public ConcreteRecord<SlotTagData, SlotModifierData> {
public:
    static constexpr std::string_view Class = "SlotTagData";
    static constexpr std::string_view Names = "SlotTag";
    static constexpr std::string_view Asset = "SlotTag";
};

// Pairs destroyable with haptic settings as the source blocks do, but under SlotModifierData, so
// handling written for BlockData does not cover it.
class SpreadData : public ConcreteRecord<SpreadData, SlotModifierData>,
                   public HasDestroyable<SpreadData>,
                   public HasSpecialHaptic<SpreadData> {
public:
    static constexpr std::string_view Class = "SpreadData";
    static constexpr std::string_view Names = "Spread";
    static constexpr std::string_view Asset = "Spread";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::SpecialHapticData> SpecialHapticData;

    static const platform::JsonFields<SpreadData>& jsonFields();
};

// Destroyable without layers. For several layers the record to use is UnderCollect2Data, which is
// a sibling and not a child.
class Undercollect1Data : public ConcreteRecord<Undercollect1Data, SlotModifierData>,
                          public HasDestroyable<Undercollect1Data> {
public:
    static constexpr std::string_view Class = "Undercollect1Data";
    static constexpr std::string_view Names = "Undercollect1";
    static constexpr std::string_view Asset = "Undercollect1";

    std::shared_ptr<dataholders::DestroyableData> DestroyableData;

    static const platform::JsonFields<Undercollect1Data>& jsonFields();
};

// Written with a capital C, unlike Undercollect1Data, in the class name and in its texts. Keep the
// exact case when referring to it from data.
class UnderCollect2Data : public ConcreteRecord<UnderCollect2Data, SlotModifierData>,
                          public HasDestroyable<UnderCollect2Data>,
                          public HasLayered<UnderCollect2Data> {
public:
    static constexpr std::string_view Class = "UnderCollect2Data";
    static constexpr std::string_view Names = "UnderCollect2";
    static constexpr std::string_view Asset = "UnderCollect2";

    // Declared here because SlotModifierData has no sub-records; like the layer pointer beside it,
    // it is null until something assigns it.
    std::shared_ptr<dataholders::DestroyableData> DestroyableData;
    std::shared_ptr<dataholders::LayeredData> LayeredData;

    static const platform::JsonFields<UnderCollect2Data>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
