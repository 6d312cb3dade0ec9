/*
 * Checks what settings records hold when newly made, and that their stored JSON survives a trip
 * back. A table drives the first test: a record is built by class name, written to JSON and
 * compared with a partial expectation, so members a row leaves out go unchecked. The second test
 * walks the factory's own name list and reads each stored form into a new object. The last two
 * look at typed members directly: the interfaces a record offers, and the values and comparison
 * rules of small records.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/dataholders/GPBoosterData.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/dataholders/ObstacleData.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;
using namespace ombrix::gameplay::match3::dataholders;

// Every member named in `expected` must hold exactly that stored value on a new record.
void ExpectSubset(const platform::Json& actual, const platform::Json& expected, const std::string& path) {
    for (const auto& [key, value] : expected.items()) {
        // A missing member ends only this level of nesting: ASSERT_TRUE returns from this call and
        // the caller goes on with its next key. Asking for the key first also tells a member
        // stored as null from one not stored at all.
        ASSERT_TRUE(actual.contains(key)) << path << "/" << key;
        // Objects are descended into, so an expected {"Color":{"a":1.0}} accepts a stored colour
        // that also has r, g and b. Arrays and null are compared whole: "Icons":[] passes only
        // while the stored array is empty.
        if (value.is_object()) {
            ExpectSubset(actual[key], value, path + "/" + key);
        } else {
            EXPECT_EQ(actual[key], value) << path << "/" << key;
        }
    }
}

// Expected of the records that derive from SlotContentData, on top of their own row, so rows can
// leave these members out.
const char* const kSlot = R"({"ShortName":"","MiniIcon":"","DefaultRating":0,"MissionMultiplier":0.0,
  "Color":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"OnClickHapticData":null,"ItemBreakHapticData":null,"ItemDestroyHapticData":null})";

// className is handed to the factory and must come back from ClassName(); names is compared with
// ReferenceType(). asset is only the tail of the default asset name: "Bomb" stands for
// "SO_LevelContentData_Bomb". expected must be valid JSON holding an object.
struct Row {
    const char* className;
    const char* names;
    const char* asset;
    const char* expected;
};

// The names are spelled out because none can be derived from the others. GroupBlock_Stacked3Data
// has the asset tail PlanePotChild, DiscoDiscoMixData keeps its Data ending there, and
// ShuffleBoosterForTutorialData shares the reference type of ShuffleBoosterData. A new row must
// use the strings the class really returns.
const Row kRows[] = {
    {"B_Match1Data", "B_Match1", "B_Match1", R"({"IsSwapable":true,"DestroyableData":null})"},
    {"SimpleChipData", "SimpleChip", "SimpleChip", R"({"IsSwapable":true,"Icons":[]})"},
    {"SpecialChipData", "SpecialChip", "SpecialChip", R"({"IsSwapable":true})"},
    {"BombData", "Bomb", "Bomb", R"({"Overlay":"","ActivationType":0,"DestroyableData":null,"Hit":null})"},
    {"RocketData", "Rocket", "Rocket",
     R"({"Hit":{"Side":0,"WaveOffset":0,"ExplosionData":{"Force":0.0,"Radius":0.0},"ExtraWait":0.2}})"},
    {"PropellerData", "Propeller", "Propeller",
     R"({"HitData":null,"StartExplosion":{"Force":0.0,"Radius":0.0},"EndExplosion":{"Force":0.0,"Radius":0.0},"MixPriority":0})"},
    {"DiscoData", "Disco", "Disco",
     R"({"Hit":{"ExplosionData":{"Force":0.0},"TotalDestroyWaitTime":1.0},"DiscoDiscoAnimationWaitTime":2.0,"SpecialHapticData":null,"MixPriority":0})"},
    {"BombBombMixData", "BombBombMix", "BombBombMix",
     R"({"EffectPrefabName":"","BoosterMixHapticData":null,"Hit":null,"AnimationWaitTime":0.0})"},
    {"LineExplosionMixData", "LineExplosionMix", "LineExplosionMix",
     R"({"Hit":{"Side":0,"ExtraWait":0.2},"AnimationWaitTime":0.0,"EffectDestroyWaitTime":0.0})"},
    {"JumpingMixData", "JumpingMix", "JumpingMix",
     R"({"Count":3,"StartExplosion":{"Force":0.0},"EndExplosion":{"Radius":0.0}})"},
    {"DiscoBoosterMixData", "DiscoBoosterMix", "DiscoBoosterMix", R"({"DiscoMixContentInfoIDs":[]})"},
    {"DiscoDiscoMixData", "DiscoDiscoMix", "DiscoDiscoMixData",
     R"({"DiscoDiscoAnimationWaitTime":0.0,"DiscoDiscoSoundKey":""})"},
    {"PaperPlaneBoosterMixData", "PaperPlaneBoosterMix", "MixableChipMix",
     R"({"PaperPlaneBoosterMixEffectPrefabName":""})"},
    {"LinedBoosterHorizontalData", "LinedBoosterHorizontal", "LinedBoosterHorizontal",
     R"({"AnimationPrefabName":"","Description":"","ItemDestroyHapticData":null,"Hit":{"Side":0,"WaveOffset":0,"ExtraWait":0.2}})"},
    {"LinedBoosterHorizontalForTutorialData", "LinedBoosterHorizontalForTutorial", "LinedBoosterHorizontalForTutorial",
     R"({"Hit":{"ExtraWait":0.2}})"},
    {"LinedBoosterVerticalData", "LinedBoosterVertical", "LinedBoosterVertical", R"({"Hit":{"Side":0}})"},
    {"LinedBoosterVerticalForTutorialData", "LinedBoosterVerticalForTutorial", "LinedBoosterVerticalForTutorial",
     R"({"Hit":{"Side":0}})"},
    {"LollipopBoosterData", "LollipopBooster", "LollipopBooster", R"({"HitBouncing":{"Force":0.0,"Radius":0.0}})"},
    {"LollipopBoosterForTutorialData", "LollipopBoosterForTutorial", "LollipopBoosterForTutorial",
     R"({"HitBouncing":{"Force":0.0}})"},
    {"ShuffleBoosterData", "ShuffleBooster", "ShuffleBooster", R"({"PutChipBouncing":{"Force":0.0,"Radius":0.0}})"},
    {"ShuffleBoosterForTutorialData", "ShuffleBooster", "ShuffleBoosterForTutorial",
     R"({"PutChipBouncing":{"Radius":0.0}})"},
    {"GPBoosterSetAllData", "GPBoosterSetAll", "GPBoosterSetAll", R"({"ID":"","BodyPrefabName":""})"},
    {"BoxData", "Box", "Box", R"({"BlockingType":0,"DestroyableData":null,"LayeredData":null})"},
    {"BigSimpleBlockData", "BigSimpleBlock", "BigSimpleBlock", R"({"BlockingType":0,"DestroyableData":null})"},
    {"E_Collector_22Data", "E_Collector_22", "E_Collector_22", R"({"CollectorItemGoalIconsForSimpleChips":[]})"},
    {"GroupBlock_Stacked3Data", "GroupBlock_Stacked3", "PlanePotChild",
     R"({"DestroyableData":null,"LayeredData":null})"},
    {"B_Single_RetractorSourceData", "B_Single_RetractorSource", "SingleRetractorBoosterSource",
     R"({"SpecialHapticData":null})"},
    {"InfectedData", "Infected", "Infected", R"({"Eating":{"Force":0.0,"Radius":0.0}})"},
    {"BMCollectorData", "BMCollector", "B_Collector", R"({"DestroyableData":null})"},
    {"PMCollectorData", "PMCollector", "P_Collector", R"({"DestroyableData":null})"},
    {"P_Gen3_Match2Data", "P_Gen3_Match2", "P_Gen3_Match2",
     R"({"NodeEffectPrefabName":"","EmitCount":3,"ChargeSize":3,"EmitContentID":""})"},
    {"CannonData", "Cannon_B", "Cannon_B", R"({"EmitCount":3,"ChargeSize":3})"},
    {"Cannon_PData", "CannonBP", "Cannon_P", R"({"EmitCount":3,"ChargeSize":3})"},
    {"Cannon_RData", "CannonBR", "Cannon_R", R"({"EmitCount":3,"ChargeSize":3})"},
    {"P_Gen3_ChipData", "P_Gen3_Chip", "P_Gen3_Chip", R"({"EmitCount":3,"ChargeSize":3})"},
    {"Match2Data", "Match2", "Match2", R"({"IsSwapable":true,"DestroyableData":null,"LayeredData":null})"},
    {"C_Match3Data", "C_Match3", "C_Match3", R"({"IsSwapable":true,"DestroyableData":null,"LayeredData":null})"},
    {"OverlayData", "Overlay", "Overlay", R"({"DestroyableData":null,"HitMask":-1})"},
    {"Cover_CollectorFixedPartData", "Cover_CollectorFixedPart", "CurtainFixedPart", R"({"DestroyableData":null})"},
    {"IngredientTargetData", "Exit_LineCollect", "Exit_LineCollect", R"({"ShortName":""})"},
    {"SpreadData", "Spread", "Spread", R"({"DestroyableData":null,"SpecialHapticData":null})"},
    {"ColorCollectionGoalData", "ColorCollectionGoal", "ColorCollectionGoal",
     R"({"FailReason":"","CollectingEffectName":""})"},
    {"ContentCollectionGoalForCollectorItemData", "ContentCollectionGoalForCollectorItem",
     "ContentCollectionGoalForCollectorItem", R"({"FailReason":""})"},
    {"DefaultChipGeneratorData", "DefaultChipGenerator", "DefaultChipGenerator", R"({"DefaultRating":0})"},
    {"RealisticChipPhysicData", "RealisticChipPhysic", "RealisticChipPhysic",
     R"({"Acceleration":20.0,"SpeedMax":17.0,"SpeedInitial":4.0,"SpeedInitialGen":4.0,"Bouncing":false,"ImpulseMin":0.5,"ImpulseMax":6.0,"LandBouncingData":{"Force":0.0,"Radius":0.0}})"},
    {"StraightChipPhysicData", "StraightChipPhysic", "StraightChipPhysic",
     R"({"Acceleration":20.0,"SpeedMax":17.0,"ImpulseMin":0.5})"},
    {"ItemColorPaletteData", "ItemColorPalette", "ItemColorPalette", R"({"Colors":[]})"},
    {"PortalData", "Portal", "Portal", R"({"SourceBodyPrefabName":"","Color":{"a":1.0}})"},
    {"ThrowingObjectBlockerData", "ThrowingObjectBlocker", "ThrowingObjectBlocker", R"({"Color":{"r":1.0}})"},
    {"GravitationData", "Gravitation", "Gravitation", R"({"ID":""})"},
    {"LevelMovementsData", "LevelMovements", "LevelMovements", R"({"ID":""})"},
    {"MatchThreeGameplayData", "MatchThreeGameplay", "MatchThreeGameplay",
     R"({"HintDelay":10.0,"NullSlotBlockingType":0,"SlotsBodyPrefabName":"","WaitBetweenFallingChips":0.0,
         "SquaresMatch":true,"SwapDuration":0.2,"SwapOffset":0.2,"SwapBouncing":{"Force":0.0},"MatchBouncing":{"Force":0.0},
         "SelectBouncing":{"Force":0.0},"Combinations":[],"ChipMixes":[],"SwapThreshold":0.23333333,"ChipTapBrightness":1.5,
         "VortexCurve":null,"MaxConsecutiveHints":6,"WaitBeforeDroppingCreatedPowerUp":0.1,"MergeForPowerUpSound":"MergeForPowerUp",
         "SwapData":{"SwapDuration":0.0,"Brightness":0.0},"SwapNotPossibleData":{"MovePercent":0.0}})"},
};

TEST(SettingsRecordDefaults, EveryListedRecordStartsWithItsDefaults) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.className);
        auto record = CreateLevelContentData(row.className);
        // Fatal, because the lines below dereference the record. A class name the factory can't
        // build ends the test here, with the later rows not looked at.
        ASSERT_TRUE(record);
        EXPECT_EQ(record->ClassName(), row.className);
        EXPECT_EQ(record->ReferenceType(), row.names);
        EXPECT_EQ(record->DefaultAssetName(), std::string("SO_LevelContentData_") + row.asset);
        platform::Json stored;
        record->WriteJson(stored);
        ExpectSubset(stored, *platform::parseJson(row.expected), row.className);
        // The record's real type decides whether the shared slot members are expected too, so the
        // table needs no flag for it.
        if (dynamic_cast<SlotContentData*>(record.get()) != nullptr) {
            ExpectSubset(stored, *platform::parseJson(kSlot), row.className);
        }
    }
}

TEST(SettingsRecordDefaults, EveryRecordClassRoundTripsItsStoredForm) {
    // Pins the number of listed classes. Without it an empty list would pass the loop with nothing
    // tested. Adding or removing a class means changing this number.
    ASSERT_EQ(LevelContentDataClassNames().size(), 96u);
    for (const auto name : LevelContentDataClassNames()) {
        SCOPED_TRACE(std::string(name));
        auto record = CreateLevelContentData(name);
        ASSERT_TRUE(record);
        // Gives the round trip something to lose: a reader that made a fresh record and ignored
        // the JSON would store a different ID and fail.
        record->ID = "Some";
        const auto stored = platform::toJson(record);
        // Reading goes through a pointer to the base type, so the class has to be recovered from
        // the stored form itself.
        std::shared_ptr<LevelContentData> back;
        ASSERT_TRUE(platform::readJsonValue(stored, back));
        EXPECT_EQ(back->ClassName(), name);
        // Records are compared by their stored form, which needs no equality operator on the
        // classes but sees only what is written to JSON.
        EXPECT_EQ(platform::toJson(back), stored);
        EXPECT_NE(back, record);
        EXPECT_EQ(platform::toJson(record->CloneData()), stored);
    }
}

// Covers both directions: casts that must succeed at run time, and bases that must be absent,
// which break the build instead of failing the test.
TEST(SettingsRecordDefaults, SubRecordInterfacesFollowTheDeclaringRecord) {
    const BS_C_Match4_22Data inheritsBoth;
    EXPECT_NE(dynamic_cast<const IHasDestroyableData*>(&inheritsBoth), nullptr);
    EXPECT_NE(dynamic_cast<const IHasLayeredData*>(&inheritsBoth), nullptr);
    static_assert(!std::is_base_of_v<IHasDestroyableData, Cover_CollectorData>);
    static_assert(!std::is_base_of_v<IHasDestroyableData, Groupblock_DividedData>);
    auto disco = std::make_shared<DiscoData>();
    disco->SpecialHapticData = std::make_shared<SpecialHapticData>();
    disco->SpecialHapticData->SpecialGameHapticSo = "DiscoBuzz";
    // Reads through the interface to show that the getter hands out the sub-record set in
    // DiscoData's own field.
    const IHasSpecialHapticData& special = *disco;
    EXPECT_EQ(special.GetSpecialHapticData()->SpecialGameHapticSo, "DiscoBuzz");
    // The const reference keeps the temporary alive to the end of the test, and its dynamic type
    // stays BombBombMixData, so the cast can find the interface from the base.
    const ChipMixData& mix = BombBombMixData();
    EXPECT_NE(dynamic_cast<const IHasBoosterMixHapticData*>(&mix), nullptr);
}

TEST(SettingsRecordDefaults, SwapCurvesAndSmallRecords) {
    const SwapData swap;
    ASSERT_EQ(swap.MoveCurve.keys.size(), 2u);
    EXPECT_EQ(swap.MoveCurve.keys[0].outTangent, 0.0f);
    // 0.333 has no exact binary form, so it is compared with a small tolerance; tangents of 0 and
    // 2 are exact.
    EXPECT_FLOAT_EQ(swap.MoveCurve.keys[0].outWeight, 0.333f);
    const SwapNotPossibleData refused;
    // The first key has slope 2 on both sides, where the curve of SwapData leaves its first key
    // flat at 0. MoveOutCurve leaves flat again, so the two curves of this record must not share
    // one default.
    EXPECT_EQ(refused.MoveCurve.keys[0].inTangent, 2.0f);
    EXPECT_EQ(refused.MoveCurve.keys[0].outTangent, 2.0f);
    EXPECT_EQ(refused.MoveOutCurve.keys[0].outTangent, 0.0f);

    const BombHitData bombHit;
    EXPECT_EQ(bombHit.Distance, 1);
    EXPECT_EQ(bombHit.DistanceType, int2::DistanceType::Eight);
    const CombinationData combination;
    EXPECT_EQ(combination.Count, 4);
    EXPECT_EQ(combination.Weight, 0);
    EXPECT_TRUE(combination.Bomb.empty());

    const ChipMixRecipeData recipe{"Bomb", "Rocket", "Mix"};
    // The two ingredients match in either order. It is not enough that each one asked for occurs
    // in the recipe: Rocket with Rocket fails although Rocket is one of the pair.
    EXPECT_TRUE(recipe.Equals("Rocket", "Bomb"));
    EXPECT_FALSE(recipe.Equals("Rocket", "Rocket"));
    // The hash leaves out the third string, so recipes ending in Mix and Other hash alike.
    EXPECT_EQ(recipe.GetHashCode(), (ChipMixRecipeData{"Bomb", "Rocket", "Other"}).GetHashCode());

    SimpleChipData chip;
    EXPECT_TRUE(chip.IsIDEmpty());
    // An ID counts as empty when NULL occurs in it, even with a letter before or after. The check
    // is case-sensitive and needs all four letters, so Null and NUL in the next loop are real IDs.
    // One chip is reused, so each call has to replace the previous result.
    for (const char* id : {"NULL", "xNULL", "NULLy"}) {
        chip.SetLevelContentDataID(id);
        EXPECT_TRUE(chip.IsIDEmpty()) << id;
    }
    for (const char* id : {"Null", "Chip", "NUL"}) {
        chip.SetLevelContentDataID(id);
        EXPECT_FALSE(chip.IsIDEmpty()) << id;
    }
}

}  // namespace
}  // namespace velmora_test
